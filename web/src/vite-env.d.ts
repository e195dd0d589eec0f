/// <reference types="vite/client" />

/** The icons data/resources.json names, as SVG data URLs by icon id (scripts/lib/icons.mjs). */
declare module 'virtual:tuber-icons' {
  const icons: Record<string, string>;
  export default icons;
}
