/// <reference types="vite/client" />

/** The address of the SVG sprite of the icons data/resources.json names (scripts/lib/icons.mjs). */
declare module 'virtual:tuber-icons' {
  const spriteUrl: string;
  export default spriteUrl;
}

/** The sounds of data/resources.json (scripts/lib/sounds.mjs); only the sound engine imports them. */
declare module 'virtual:tuber-sounds' {
  const sounds: Record<string, import('./services/sound/recipes').SoundResource>;
  export default sounds;
}
