// The JSON the wasm bridge hands the page: the scene tree once, then one
// change list per frame. Keys that a record leaves out keep their value.

export type NodeKind = 'node' | 'label' | 'image' | 'button' | 'slider' | 'scroll';
export type Vec3 = [number, number, number];
export type Rgba = [number, number, number, number];

/** What a node's element shows; every field is optional in a change. */
export interface NodeProps {
  parent?: number;
  /** Position among the parent's children, when it is not the last. */
  index?: number;
  name?: string;
  tag?: string;
  style?: string;
  active?: boolean;
  text?: string;
  textColour?: Rgba;
  picture?: string;
  fill?: number;
  colour?: Rgba;
  enabled?: boolean;
  acceptsTaps?: boolean;
  scale?: Vec3;
  pos?: Vec3;
  rot?: Vec3;
  interactable?: boolean;
  value?: number;
  min?: number;
  max?: number;
  scroll?: [number, number];
  contentHeight?: number;
  /** A child of the scrolled content to bring to the top; `serial` counts the requests. */
  reveal?: { target: number; seconds: number; fromTop: boolean; serial: number };
  /** A looped animation the page plays by itself; null stops it. */
  loop?: LoopSpec | null;
  /** A one-off motion the page plays by itself; each track replaces what it played. */
  motion?: MotionSpec;
  /** Named animation flags ("isOpen", …), shown as classes for CSS animations. */
  animator?: Record<string, boolean>;
  /** In a change: a part was added and the element must become this kind. */
  kind?: NodeKind;
}

/** Key frames of a looped animation; a frame sets what it names. */
export interface LoopFrame {
  offset: number;
  scale?: number;
  opacity?: number;
  /** Horizontal offset of the picture, in picture widths. */
  shift?: number;
}

/** Evenly spaced frames over `duration` seconds, first at the start and last at the end. */
export interface MotionTrack {
  duration: number;
  frames: number[][];
}

export interface MotionSpec {
  /** Offset (x, y up, z away) from the position the node is drawn at. */
  shift: MotionTrack | null;
  /** Opacity of the text, as a share of its colour's, and its brightness. */
  fade: MotionTrack | null;
}

export interface LoopSpec {
  /** Seconds of one cycle and before the first. */
  duration: number;
  delay: number;
  frames: LoopFrame[];
}

export interface NodeRecord extends NodeProps {
  id: number;
  parent: number;
  name: string;
  kind: NodeKind;
}

export interface NodeChange extends NodeProps {
  id: number;
}

/** A sound source's request: play a clip (looping for music), stop, or change volume. */
export interface SoundEvent {
  op?: 'play' | 'stop' | 'volume';
  clip?: string;
  volume?: number;
  loop?: boolean;
  /** Node id of the sound source; stop and volume name it. */
  source?: number;
}

export type NotificationEvent =
  | { op: 'channel'; id: string; name: string; description?: string }
  | { op: 'schedule'; id: number; title: string; text: string; icon?: string; fireTime: LocalTime; channel?: string }
  | { op: 'cancelAll' };

export type AdEvent =
  | { op: 'start'; appId?: string }
  | { op: 'load'; unitId?: string }
  | { op: 'show' };

export type AchievementEvent =
  | { op: 'report'; id: string; progress: number }
  | { op: 'show' }
  | { op: 'signIn' }
  | { op: 'signOut' };

export interface LogEntry {
  level: 'info' | 'warning' | 'error';
  message: string;
}

export interface ChangeList {
  changes?: NodeChange[];
  created?: NodeRecord[];
  destroyed?: number[];
  sounds?: SoundEvent[];
  vibrate?: boolean;
  keepAwake?: boolean;
  /** How large numbers are shown from now on (the game's texts keep their suffixes). */
  notation?: 'letters' | 'scientific';
  notifications?: NotificationEvent[];
  ads?: AdEvent[];
  achievements?: AchievementEvent[];
  /** The player asked for the saved-game window (export and import). */
  saveTransfer?: boolean;
  log?: LogEntry[];
  /** The scene was replaced: drop every element, then build `nodes`. */
  scene?: InitialTree;
}

export interface InitialTree {
  /** The scene's name, e.g. the loading scene's or the game scene's. */
  scene?: string;
  nodes: NodeRecord[];
  /** Records still to come, part by part, from `sceneNodes` (a big tree is sent in parts). */
  rest?: number;
  /** Set when the game could not start (broken content): file, entry, field and problem. */
  error?: string;
}

/** How the store read the saved game. */
export interface RestoreResult {
  /** Index of the snapshot slot the store restored from; -1 for none. */
  restored: number;
  /** True when there were saved snapshots and none read cleanly. */
  restoreFailed?: boolean;
  /** True when the saved game comes from a newer build: it must not be started over. */
  newerVersion?: boolean;
  /** One line per damaged snapshot. */
  problems?: string[];
}

/** Whether a snapshot brought in may replace the saved game. */
export interface ImportCheck {
  ok: boolean;
  /** Refused because a newer build wrote it. */
  newerVersion?: boolean;
  error?: string;
  /** Refused because this key holds a value the game never writes. */
  impossibleKey?: string;
}

/** Local civil date-time as the game reads it. */
export interface LocalTime {
  y: number;
  m: number;
  d: number;
  h: number;
  min: number;
  s: number;
  ms: number;
}
