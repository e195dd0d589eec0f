/// <reference types="vite/client" />

/** The icons data/resources.json names, as SVG data URLs by icon id (scripts/lib/icons.mjs). */
declare module 'virtual:tuber-icons' {
  const icons: Record<string, string>;
  export default icons;
}

/** The sounds of data/resources.json (scripts/lib/sounds.mjs); only the sound engine imports them. */
declare module 'virtual:tuber-sounds' {
  const sounds: Record<string, import('./services/sound/recipes').SoundResource>;
  export default sounds;
}
