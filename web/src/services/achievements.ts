// Achievements kept on this device: the highest progress reported per
// identifier, and a list the player can open.

import type { AchievementEvent } from '../bridge/protocol';

const KEY = 'tuber.achievements';

export class Achievements {
  private progress: Record<string, number> = {};

  constructor(private readonly host: HTMLElement) {
    try {
      const raw = localStorage.getItem(KEY);
      const parsed: unknown = raw ? JSON.parse(raw) : {};
      if (parsed && typeof parsed === 'object') {
        for (const [id, value] of Object.entries(parsed)) if (typeof value === 'number') this.progress[id] = value;
      }
    } catch {
      console.warn('The achievement list was unreadable and starts empty.');
    }
  }

  handle(event: AchievementEvent): void {
    if (event.op === 'show') this.showList();
    else if (event.op === 'report' && event.id) {
      const before = this.progress[event.id] ?? 0;
      if (event.progress <= before) return;
      this.progress[event.id] = Math.min(100, event.progress);
      try {
        localStorage.setItem(KEY, JSON.stringify(this.progress));
      } catch (error) {
        console.warn('Achievements could not be saved:', error);
      }
    }
  }

  list(): Record<string, number> {
    return { ...this.progress };
  }

  private showList(): void {
    if (this.host.querySelector('.achievements')) return;
    const panel = document.createElement('div');
    panel.className = 'achievements';
    panel.dataset.name = 'AchievementList';
    panel.setAttribute('role', 'dialog');
    const heading = document.createElement('h2');
    heading.textContent = 'Achievements';
    const list = document.createElement('ul');
    const entries = Object.entries(this.progress);
    if (entries.length === 0) {
      const empty = document.createElement('li');
      empty.textContent = '—';
      list.append(empty);
    }
    for (const [id, value] of entries) {
      const item = document.createElement('li');
      item.textContent = `${value >= 100 ? '✓ ' : ''}${id} ${Math.round(value)}%`;
      list.append(item);
    }
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = 'OK';
    close.dataset.name = 'AchievementListClose';
    close.addEventListener('click', () => panel.remove());
    panel.append(heading, list, close);
    this.host.append(panel);
  }
}
