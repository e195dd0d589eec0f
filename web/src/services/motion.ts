// What the device asks of the game's effects: the system's reduce-motion
// setting, followed while the page runs, and the frame-rate label, shown
// with ?fps in the address (a debugging aid, never stored).

export interface DevicePreferencesSink {
  setDevicePreferences(reducedMotion: boolean, showFrameRate: boolean): void;
}

export function followDevicePreferences(bridge: DevicePreferencesSink, search: string = location.search): void {
  const showFrameRate = new URLSearchParams(search).has('fps');
  const query = typeof matchMedia === 'function' ? matchMedia('(prefers-reduced-motion: reduce)') : null;
  const tell = () => bridge.setDevicePreferences(query?.matches ?? false, showFrameRate);
  tell();
  query?.addEventListener('change', tell);
}
