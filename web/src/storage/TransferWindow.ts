// The saved-game window: the game out as a code (copied) or a file
// (downloaded), and a code or file brought in. What comes in is checked in
// full before anything changes; a game that checks out is only put in once the
// player says so, the current game is kept aside first, and the window offers
// the way back to it.

import type { ImportCheck } from '../bridge/protocol';
import { dateLocale, openPageWindow, type GameTexts } from '../services/pageWindows';
import { codesAvailable, decodeSaveCode, encodeSaveCode, type CodeProblem } from './saveCode';
import type { KeptSnapshot } from './snapshots';

/** What the window needs of the running game and its storage. */
export interface SavedGameAccess {
  currentSnapshot(): string;
  /** False, with nothing replaced, when storage refused. */
  replaceSavedGame(snapshot: string): boolean;
  beforeImport(): KeptSnapshot | null;
  checkImport(snapshot: string): ImportCheck;
}

// A saved game is tens of kilobytes; anything this large is not one.
const MAX_FILE_BYTES = 4 * 1024 * 1024;

type Problem = CodeProblem | 'unreadable' | 'value' | 'storage' | 'file';

const PROBLEM_KEYS: Record<Problem, string> = {
  empty: 'transfer_error_empty',
  format: 'transfer_error_format',
  newer: 'transfer_error_newer',
  damaged: 'transfer_error_damaged',
  insecure: 'transfer_error_insecure',
  unreadable: 'transfer_error_unreadable',
  value: 'transfer_error_value',
  storage: 'transfer_error_storage',
  file: 'transfer_error_file',
};

export class TransferWindow {
  private game: SavedGameAccess | null = null;
  private panel: HTMLElement | null = null;
  private status: HTMLElement | null = null;
  private question: HTMLElement | null = null;
  private load: HTMLElement | null = null;
  /** A checked game waiting for the player's yes. */
  private pending: string | null = null;
  private busy = false;

  constructor(
    private readonly host: HTMLElement,
    private readonly texts: GameTexts,
  ) {}

  /** The running game, once there is one. */
  attach(game: SavedGameAccess): void {
    this.game = game;
  }

  open(): void {
    if (!this.game || this.panel?.isConnected) return;
    const t = (key: string) => this.texts.localise(`Localization.${key}`);
    const panel = element('div', 'save-transfer page-window');
    panel.dataset.name = 'SaveTransfer';
    panel.setAttribute('role', 'dialog');
    panel.setAttribute('aria-modal', 'true');
    panel.setAttribute('aria-labelledby', 'save-transfer-title');
    const heading = element('h2', '', t('transfer_title'));
    heading.id = 'save-transfer-title';
    const about = element('p', 'save-transfer-about', t('transfer_about'));

    const exportCode = element('textarea', 'save-code') as HTMLTextAreaElement;
    exportCode.readOnly = true;
    exportCode.rows = 3;
    exportCode.dataset.name = 'SaveTransferCode';
    exportCode.setAttribute('aria-label', t('transfer_export'));
    const copy = button(t('transfer_copy'), 'SaveTransferCopy', () => void this.copy(exportCode));
    const download = button(t('transfer_download'), 'SaveTransferDownload', () => this.download(exportCode.value));
    const exportPart = section(t('transfer_export'), exportCode, row(copy, download));

    const pasteId = 'save-transfer-paste';
    const pasteLabel = element('label', '', t('transfer_paste_label')) as HTMLLabelElement;
    pasteLabel.htmlFor = pasteId;
    const paste = element('textarea', 'save-code') as HTMLTextAreaElement;
    paste.id = pasteId;
    paste.rows = 3;
    paste.spellcheck = false;
    paste.autocomplete = 'off';
    paste.dataset.name = 'SaveTransferPaste';
    const file = element('input') as HTMLInputElement;
    file.type = 'file';
    file.accept = '.txt,text/plain';
    file.hidden = true;
    file.dataset.name = 'SaveTransferFile';
    file.addEventListener('change', () => {
      const chosen = file.files?.[0];
      file.value = '';
      if (chosen) void this.importFile(chosen);
    });
    const load = button(t('transfer_import_code'), 'SaveTransferImport', () => void this.importCode(paste.value));
    const choose = button(t('transfer_choose_file'), 'SaveTransferChooseFile', () => file.click());
    const importPart = section(t('transfer_import'), pasteLabel, paste, row(load, choose), file);

    // Asked inside the window, so Escape here takes back the question, not the window.
    const question = section('', element('p', 'save-transfer-question', t('transfer_confirm_question')));
    question.dataset.name = 'SaveTransferQuestion';
    question.setAttribute('role', 'group');
    question.hidden = true;
    const replace = button(t('transfer_confirm'), 'SaveTransferConfirm', () => this.answer(true));
    const keep = button(t('transfer_keep'), 'SaveTransferKeep', () => this.answer(false));
    question.append(row(replace, keep));
    question.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.stopPropagation();
      this.answer(false);
    });

    const status = element('p', 'save-transfer-status');
    status.setAttribute('role', 'status');
    status.dataset.name = 'SaveTransferStatus';
    let shut = () => {};
    const close = button(t('page_close'), 'SaveTransferClose', () => shut());
    panel.append(heading, about, exportPart, importPart, question);
    const kept = this.game.beforeImport();
    if (kept) {
      const when = new Date(kept.at);
      const date = Number.isNaN(when.getTime())
        ? ''
        : new Intl.DateTimeFormat(dateLocale(this.texts.language()), { dateStyle: 'medium', timeStyle: 'short' }).format(when);
      const restore = button(t('transfer_restore'), 'SaveTransferRestore', () => this.restore());
      panel.append(section('', restore, element('p', 'save-transfer-kept', `${t('transfer_restore_at')}: ${date}`)));
    }
    panel.append(status, close);
    this.panel = panel;
    this.status = status;
    this.question = question;
    this.load = load;
    this.pending = null;
    shut = openPageWindow(this.host, panel, close);
    void this.fillExport(exportCode, [copy, download]);
  }

  private async fillExport(target: HTMLTextAreaElement, controls: HTMLButtonElement[]): Promise<void> {
    const snapshot = this.game?.currentSnapshot() ?? '';
    if (!codesAvailable() || snapshot === '') {
      for (const control of controls) control.disabled = true;
      this.say(codesAvailable() ? 'unreadable' : 'insecure');
      return;
    }
    target.value = await encodeSaveCode(snapshot);
    this.panel?.setAttribute('data-ready', 'true');
  }

  private async copy(code: HTMLTextAreaElement): Promise<void> {
    try {
      await navigator.clipboard.writeText(code.value);
      this.say(null, 'transfer_copied');
    } catch {
      code.focus();
      code.select();
      this.say(null, 'transfer_copy_failed');
    }
  }

  private download(code: string): void {
    if (code === '') return;
    const url = URL.createObjectURL(new Blob([`${code}\n`], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = `tuber-tycoon-${new Date().toISOString().slice(0, 10)}.txt`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 10_000);
  }

  private async importFile(file: File): Promise<void> {
    if (file.size > MAX_FILE_BYTES) return this.say('format');
    let text: string;
    try {
      text = await file.text();
    } catch {
      return this.say('file');
    }
    await this.importCode(text);
  }

  private async importCode(code: string): Promise<void> {
    if (this.busy) return;
    this.busy = true;
    try {
      const decoded = await decodeSaveCode(code);
      if (!decoded.ok) return this.say(decoded.problem);
      this.replaceWith(decoded.snapshot, true);
    } finally {
      this.busy = false;
    }
  }

  private restore(): void {
    const kept = this.game?.beforeImport();
    if (kept) this.replaceWith(kept.snapshot, false);
  }

  private replaceWith(snapshot: string, ask: boolean): void {
    if (!this.game) return;
    this.setQuestion(null);
    const check = this.game.checkImport(snapshot);
    if (!check.ok) {
      if (check.error) console.warn(`Saved game refused: ${check.error}`);
      if (check.impossibleKey) return this.say('value', undefined, check.impossibleKey);
      return this.say(check.newerVersion ? 'newer' : 'unreadable');
    }
    if (ask) {
      this.say(null, '');
      this.setQuestion(snapshot);
      return;
    }
    this.say(null, 'transfer_loading');
    if (!this.game.replaceSavedGame(snapshot)) this.say('storage');
  }

  private setQuestion(snapshot: string | null): void {
    this.pending = snapshot;
    if (!this.question) return;
    this.question.hidden = snapshot === null;
    if (snapshot !== null) this.question.querySelector<HTMLElement>('[data-name="SaveTransferConfirm"]')?.focus();
  }

  private answer(replace: boolean): void {
    const snapshot = this.pending;
    if (snapshot === null) return;
    this.setQuestion(null);
    if (replace) return this.replaceWith(snapshot, false);
    this.load?.focus();
    this.say(null, 'transfer_kept');
  }

  /** `storedKey` names the saved key a refused value sits under, where the words have a place for it. */
  private say(problem: Problem | null, key?: string, storedKey = ''): void {
    if (!this.status) return;
    const words = problem ? PROBLEM_KEYS[problem] : (key ?? '');
    this.status.textContent = words ? this.texts.localise(`Localization.${words}`).replace('{key}', storedKey) : '';
    this.status.classList.toggle('save-transfer-error', problem !== null);
    if (problem) this.status.dataset.problem = problem;
    else delete this.status.dataset.problem;
  }
}

function element(tag: string, className = '', text = ''): HTMLElement {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text) node.textContent = text;
  return node;
}

function button(text: string, name: string, onClick: () => void): HTMLButtonElement {
  const node = element('button', 'page-button', text) as HTMLButtonElement;
  node.type = 'button';
  node.dataset.name = name;
  node.addEventListener('click', onClick);
  return node;
}

function row(...children: HTMLElement[]): HTMLElement {
  const node = element('div', 'page-buttons');
  node.append(...children);
  return node;
}

function section(title: string, ...children: HTMLElement[]): HTMLElement {
  const node = element('section', 'save-transfer-part');
  if (title) node.append(element('h3', '', title));
  node.append(...children);
  return node;
}
