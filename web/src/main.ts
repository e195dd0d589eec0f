// Starts the game: loads the wasm, picks the saved game, builds the services
// and hands everything to a Session.

import { pictures } from '../../data/resources.json';
import { showBootProgress } from './bootProgress';
import { loadEngine } from './bridge/engine';
import type { ImportCheck } from './bridge/protocol';
import { exposeHooks } from './debug';
import { WindowFocus } from './input/WindowFocus';
import { WindowNavigation } from './input/WindowNavigation';
import { loadIcons } from './render/iconSprite';
import { Pictures, type ResourceMap } from './render/pictures';
import { Renderer } from './render/Renderer';
import { Achievements } from './services/achievements';
import { createAds } from './services/ads';
import { Audio } from './services/audio';
import { markPageLanguage, systemLanguage } from './services/language';
import { InstallOffer } from './services/install';
import { followDevicePreferences } from './services/motion';
import { Reminders } from './services/notifications';
import { WakeLock } from './services/wakelock';
import { Session } from './session';
import { yieldToPage } from './yieldToPage';
import { OtherTabDialog, type OtherTabCase } from './storage/OtherTabDialog';
import { SnapshotSlots } from './storage/snapshots';
import { TabOwnership } from './storage/TabOwnership';
import { TransferWindow } from './storage/TransferWindow';
import './styles/base.css';
import './styles/scenes.css';
import './styles/game.css';
import './styles/missions.css';
import './styles/cards.css';
import './styles/chests.css';
import './styles/rank.css';
import './styles/ads.css';
import './styles/shop.css';
import './styles/guide.css';
import './styles/overlays.css';
import './styles/notices.css';
import './styles/settings.css';
import './styles/effects.css';

// Only the pictures: the sounds come with the sound engine, after the start.
const resources = { pictures } as unknown as ResourceMap;

function showFailure(stage: HTMLElement, error: unknown): void {
  console.error('Tuber Tycoon could not start:', error);
  const message = document.createElement('p');
  message.className = 'boot-failure';
  message.textContent = 'The game could not start. Reload the page to try again.';
  const detail = document.createElement('p');
  detail.className = 'boot-failure-detail';
  detail.textContent = error instanceof Error ? error.message : String(error);
  stage.replaceChildren(message, detail);
}

async function boot(): Promise<void> {
  const stage = document.getElementById('stage');
  const overlays = document.getElementById('overlays');
  if (!stage || !overlays) throw new Error('index.html lacks #stage or #overlays');
  // The worker's precache downloads the whole build again; it waits until
  // the game is up so it does not share the network with the start.
  whenGameSceneShown(registerServiceWorker);
  // The icons download beside the wasm.
  const icons = loadIcons();
  let engine;
  try {
    engine = await loadEngine(showBootProgress);
  } catch (error) {
    showFailure(stage, error);
    return;
  }
  // The wasm's start is one long task; the page is drawn before the game opens.
  await yieldToPage();
  const bridge = engine.module;
  const pictures = new Pictures(resources, await icons);
  // Escape and Back press a window's close button, as a tap on it would.
  const navigation = new WindowNavigation((button) => bridge.tap(Number(button.dataset.id)));
  const renderer = new Renderer(
    stage,
    pictures,
    {
      // The language changes only by a press (a choice in the settings).
      tap: (id) => {
        bridge.tap(id);
        markPageLanguage(bridge.language());
      },
      setSlider: (id, value) => bridge.setSlider(id, value),
    },
    [navigation, new WindowFocus(stage)],
  );
  bridge.setLayout((id) => renderer.originOf(id));
  // The page's own windows speak the game's language with its texts.
  const texts = (key: string) => bridge.text(key);
  const gameTexts = { localise: texts, language: () => bridge.language() };
  const achievements = new Achievements(overlays, gameTexts);
  const saveTransfer = new TransferWindow(overlays, gameTexts);
  const reminders = new Reminders(overlays, texts);
  const install = new InstallOffer(overlays, texts, pageStorage());
  whenGameSceneShown(() => install.gameStarted());
  const audio = new Audio();
  whenGameSceneShown(() => audio.gameShown());
  const services = {
    audio,
    ads: createAds(overlays, (name, args) => bridge.adEvent(name, JSON.stringify(args)), texts),
    reminders,
    achievements,
    wakeLock: new WakeLock(),
    saveTransfer,
  };
  const slots = new SnapshotSlots(pageStorage(), (text) => {
    const generation = bridge.snapshotGeneration(text);
    return generation === '' ? null : BigInt(generation);
  });
  const session = new Session(engine, renderer, services, slots, overlays);
  const tabs = new TabOwnership();
  const otherTab = new OtherTabDialog(overlays, texts);
  // The tab that has the game saves and lets go; this page then starts
  // afresh from that save.
  const playHere = () => {
    tabs.askToLetGo();
    tabs.wait(() => location.reload());
  };
  let standingBy = false;
  const standBy = (which: OtherTabCase) => {
    otherTab.show(which, playHere);
    if (standingBy || !tabs.locking) return;
    standingBy = true;
    // Shown again, or clicked into, when no tab has the game (the one that
    // had it closed): come in with what it saved. A tab out of sight never
    // takes the game from one that is only being reloaded.
    const comeIn = () => {
      if (document.visibilityState !== 'visible') return;
      void tabs.claim().then((plays) => plays && location.reload());
    };
    document.addEventListener('visibilitychange', comeIn);
    window.addEventListener('focus', comeIn);
  };
  tabs.onAsked(() => {
    session.letGo();
    tabs.letGo();
    standBy('taken-over');
  });
  // Another tab saved over this one's game all the same (a browser without
  // locks): stop here and say so.
  slots.onOvertaken = () => {
    session.halt();
    services.audio.suspend();
    tabs.letGo();
    queueMicrotask(() => standBy('taken-over'));
  };
  saveTransfer.attach({
    currentSnapshot: () => session.currentSnapshot(),
    replaceSavedGame: (snapshot) => session.replaceSavedGame(snapshot),
    beforeImport: () => slots.beforeImport(),
    checkImport: (snapshot) => JSON.parse(bridge.checkImport(snapshot)) as ImportCheck,
  });
  exposeHooks(session, bridge, services);
  followDevicePreferences(bridge);
  const plays = await tabs.claim();
  try {
    if (plays) {
      await session.start(systemLanguage());
    } else {
      session.openAside(systemLanguage());
      standBy('elsewhere');
    }
    markPageLanguage(bridge.language());
  } catch (error) {
    showFailure(stage, error);
    return;
  }
  if (!plays) return;
  const hold = loadingHoldSeconds();
  if (hold > 0) bridge.holdLoading(hold);
}

// The first scene after the loading one: the game's texts and table are up.
function whenGameSceneShown(then: () => void): void {
  const root = document.documentElement;
  const shown = () => Boolean(root.dataset.scene) && root.dataset.scene !== 'Loading';
  if (shown()) return then();
  const observer = new MutationObserver(() => {
    if (!shown()) return;
    observer.disconnect();
    then();
  });
  observer.observe(root, { attributes: true, attributeFilter: ['data-scene'] });
}

// Tests of a slow start keep the loading scene up with ?loadingHold=SECONDS.
function loadingHoldSeconds(): number {
  const value = Number(new URLSearchParams(location.search).get('loadingHold') ?? 0);
  return Number.isFinite(value) && value > 0 ? Math.min(value, 30) : 0;
}

// Storage can be switched off (some private modes throw on access): play on, unsaved.
function pageStorage(): Storage {
  try {
    const storage = window.localStorage;
    storage.getItem('tuber.probe');
    return storage;
  } catch (error) {
    console.warn('This browser keeps no saved games here; progress lasts until the page closes.', error);
    const memory = new Map<string, string>();
    return {
      get length() {
        return memory.size;
      },
      clear: () => memory.clear(),
      getItem: (key) => memory.get(key) ?? null,
      key: (i) => Array.from(memory.keys())[i] ?? null,
      removeItem: (key) => void memory.delete(key),
      setItem: (key, value) => void memory.set(key, String(value)),
    };
  }
}

function registerServiceWorker(): void {
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('./sw.js').catch((error) => console.warn('Offline play is unavailable:', error));
}

void boot();
