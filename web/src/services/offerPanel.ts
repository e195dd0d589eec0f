// A small panel over the game with a sentence and two choices: how the page
// offers what only the browser can grant (reminders, installing). The accept
// choice runs inside the player's tap, as the browser's prompts require.

export interface OfferPanel {
  /** Class of the panel; its buttons get `<kind>-accept` and `<kind>-later`. */
  kind: string;
  title: string;
  text: string;
  accept: string;
  later: string;
  onAccept(): void;
  onClose?(): void;
}

export function showOfferPanel(overlays: HTMLElement, offer: OfferPanel): HTMLElement {
  const panel = document.createElement('div');
  panel.className = `offer-panel ${offer.kind}`;
  panel.setAttribute('role', 'dialog');
  panel.setAttribute('aria-label', offer.title);
  const title = document.createElement('h2');
  title.textContent = offer.title;
  const text = document.createElement('p');
  text.textContent = offer.text;
  const accept = document.createElement('button');
  accept.type = 'button';
  accept.className = `${offer.kind}-accept`;
  accept.textContent = offer.accept;
  const later = document.createElement('button');
  later.type = 'button';
  later.className = `${offer.kind}-later`;
  later.textContent = offer.later;
  const close = () => {
    panel.remove();
    offer.onClose?.();
  };
  accept.addEventListener('click', () => {
    close();
    offer.onAccept();
  });
  later.addEventListener('click', close);
  const buttons = document.createElement('div');
  buttons.className = 'offer-buttons';
  buttons.append(later, accept);
  panel.append(title, text, buttons);
  overlays.append(panel);
  return panel;
}
