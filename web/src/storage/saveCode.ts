// The saved game as a code a player can copy, paste or keep in a file:
//   TUBER-SAVE-1.<snapshot in base64>.<first 16 hex digits of its SHA-256>
// The tag names the code's format; the checksum tells a damaged code (cut,
// retyped, mangled by a chat) from a saved game that is itself unreadable.
// Whitespace is ignored on reading, since chats and mail wrap long lines.

const TAG = 'TUBER-SAVE-';
const FORMAT = 1;
const CHECK_DIGITS = 16;

export type CodeProblem = 'empty' | 'format' | 'newer' | 'damaged' | 'insecure';

export type DecodedCode = { ok: true; snapshot: string } | { ok: false; problem: CodeProblem };

async function checksum(bytes: Uint8Array<ArrayBuffer>): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest.subarray(0, CHECK_DIGITS / 2), (b) => b.toString(16).padStart(2, '0')).join('');
}

function toBase64(bytes: Uint8Array): string {
  let binary = '';
  const chunk = 0x8000;
  for (let i = 0; i < bytes.length; i += chunk) binary += String.fromCharCode(...bytes.subarray(i, i + chunk));
  return btoa(binary);
}

function fromBase64(text: string): Uint8Array<ArrayBuffer> | null {
  try {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

/** Whether this page can make and check codes (SHA-256 needs a secure page). */
export function codesAvailable(): boolean {
  return typeof crypto !== 'undefined' && crypto.subtle !== undefined;
}

export async function encodeSaveCode(snapshot: string): Promise<string> {
  const bytes = new TextEncoder().encode(snapshot);
  return `${TAG}${FORMAT}.${toBase64(bytes)}.${await checksum(bytes)}`;
}

export async function decodeSaveCode(input: string): Promise<DecodedCode> {
  const code = input.replace(/\s+/g, '');
  if (code === '') return { ok: false, problem: 'empty' };
  if (!code.startsWith(TAG)) return { ok: false, problem: 'format' };
  const parts = code.slice(TAG.length).split('.');
  const format = /^\d{1,6}$/.test(parts[0] ?? '') ? Number(parts[0]) : NaN;
  if (!Number.isInteger(format) || format < 1) return { ok: false, problem: 'format' };
  if (format > FORMAT) return { ok: false, problem: 'newer' };
  // Anything but the three parts of this format is a code that lost or gained pieces on the way.
  if (parts.length !== 3 || !/^[0-9a-f]+$/.test(parts[2])) return { ok: false, problem: 'damaged' };
  if (!codesAvailable()) return { ok: false, problem: 'insecure' };
  const bytes = fromBase64(parts[1]);
  if (!bytes || bytes.length === 0 || (await checksum(bytes)) !== parts[2]) return { ok: false, problem: 'damaged' };
  try {
    return { ok: true, snapshot: new TextDecoder('utf-8', { fatal: true }).decode(bytes) };
  } catch {
    return { ok: false, problem: 'damaged' };
  }
}
