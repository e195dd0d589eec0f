// The game services' achievement list, kept on this device: when each
// achievement was reported, and the list window with the ten, reached or not.

import type { AchievementEvent } from '../bridge/protocol';
import { dateLocale, openPageWindow, type GameTexts } from './pageWindows';

const KEY = 'tuber.achievements';

/** The service's catalogue, in the order the list shows it. */
export const ACHIEVEMENT_IDS = [
  'achievement_potato_1',
  'achievement_potato_1_part_2',
  'achievement_potato_2',
  'achievement_potato_3',
  'achievement_potato_4',
  'achievement_potato_5',
  'achievement_card_19',
  'achievement_card_31',
  'achievement_comrades',
  'achievement_level_100',
] as const;

export interface AchievementRecord {
  progress: number;
  /** When it was first reported (ISO time); absent in lists kept before dates were. */
  at?: string;
}

export class Achievements {
  private records: Record<string, AchievementRecord> = {};
  /** Closes the list while it is shown. */
  private shut: (() => void) | null = null;

  constructor(
    private readonly host: HTMLElement,
    private readonly texts: GameTexts,
  ) {
    try {
      const raw = localStorage.getItem(KEY);
      const parsed: unknown = raw ? JSON.parse(raw) : {};
      if (parsed && typeof parsed === 'object') {
        for (const [id, value] of Object.entries(parsed)) {
          // Older lists kept the progress alone.
          if (typeof value === 'number') this.records[id] = { progress: value };
          else if (value && typeof value === 'object' && typeof value.progress === 'number') {
            this.records[id] = { progress: value.progress, ...(typeof value.at === 'string' ? { at: value.at } : {}) };
          }
        }
      }
    } catch {
      console.warn('The achievement list was unreadable and starts empty.');
    }
  }

  handle(event: AchievementEvent): void {
    if (event.op === 'show') this.showList();
    else if (event.op === 'report' && event.id) {
      const before = this.records[event.id];
      if (event.progress <= (before?.progress ?? 0)) return;
      this.records[event.id] = { progress: Math.min(100, event.progress), at: before?.at ?? new Date().toISOString() };
      try {
        localStorage.setItem(KEY, JSON.stringify(this.records));
      } catch (error) {
        console.warn('Achievements could not be saved:', error);
      }
    } else if (event.op === 'signOut') this.shut?.();
  }

  /** Progress per reported identifier (the tests' view). */
  list(): Record<string, number> {
    return Object.fromEntries(Object.entries(this.records).map(([id, record]) => [id, record.progress]));
  }

  private showList(): void {
    if (this.host.querySelector('.achievements')) return;
    const text = this.texts;
    const panel = document.createElement('div');
    panel.className = 'achievements page-window';
    panel.dataset.name = 'AchievementList';
    panel.setAttribute('role', 'dialog');
    panel.setAttribute('aria-modal', 'true');
    panel.setAttribute('aria-labelledby', 'achievements-title');
    const heading = document.createElement('h2');
    heading.id = 'achievements-title';
    heading.textContent = text.localise('Localization.achievements_title');
    const list = document.createElement('ul');
    const dates = new Intl.DateTimeFormat(dateLocale(text.language()), { dateStyle: 'medium' });
    for (const id of ACHIEVEMENT_IDS) {
      const record = this.records[id];
      const reached = (record?.progress ?? 0) >= 100;
      const item = document.createElement('li');
      item.dataset.id = id;
      item.dataset.reached = String(reached);
      const name = document.createElement('strong');
      name.textContent = text.localise(`Localization.${id}`);
      const about = document.createElement('span');
      about.className = 'achievement-about';
      about.textContent = text.localise(`Localization.${id}_about`);
      const status = document.createElement('span');
      status.className = 'achievement-status';
      const when = record?.at ? new Date(record.at) : null;
      status.textContent = reached
        ? `${text.localise('Localization.achievements_reached')}${when && !Number.isNaN(when.getTime()) ? ` ${dates.format(when)}` : ''}`
        : text.localise('Localization.achievements_not_reached');
      item.append(name, about, status);
      list.append(item);
    }
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = text.localise('Localization.page_close');
    close.dataset.name = 'AchievementListClose';
    panel.append(heading, list, close);
    const shut = openPageWindow(this.host, panel, close);
    this.shut = () => {
      this.shut = null;
      shut();
    };
    close.addEventListener('click', () => this.shut?.());
  }
}
