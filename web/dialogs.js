// Modal boxes over the calculator: the About dialog (Form2) and the error
// box. While one shows, the calculator takes no input (it is inert) and the
// focus stays inside the box; when it closes, the control that had the
// focus gets it back.
//
// About closes only through its close box: Esc and Enter do not close it. It
// is centred over the calculator the first time it shows, and afterwards
// shows where it was when last closed (it can be dragged by its title).

export class ModalBox {
  constructor(box, background) {
    this.box = box;
    this.background = background;
    this.returnFocus = null;
    box.addEventListener('keydown', (event) => this.trapTab(event));
    // A click outside the box neither reaches the page nor takes the focus
    // out of the box.
    document.addEventListener('mousedown', (event) => {
      if (this.isOpen && !this.box.contains(event.target)) event.preventDefault();
    }, true);
  }

  get isOpen() {
    return !this.box.hidden;
  }

  show() {
    const active = document.activeElement;
    this.returnFocus = active && active !== document.body ? active : null;
    for (const element of this.background) element.inert = true;
    document.body.classList.add('modal-open');
    this.box.hidden = false;
    this.place();
    this.box.focus();
  }

  close() {
    this.box.hidden = true;
    for (const element of this.background) element.inert = false;
    document.body.classList.remove('modal-open');
    const target = this.returnFocus;
    this.returnFocus = null;
    if (target && target.isConnected) target.focus();
  }

  // Centres the box over the calculator.
  place() {
    const calculator = this.background[0].getBoundingClientRect();
    const left = Math.trunc(calculator.left + (calculator.width - this.box.offsetWidth) / 2);
    const visibleTop = Math.max(calculator.top, 0);
    const visibleBottom = Math.min(calculator.bottom, window.innerHeight);
    const top = Math.trunc(visibleTop + (visibleBottom - visibleTop - this.box.offsetHeight) / 2);
    this.moveTo(left, top);
  }

  moveTo(left, top) {
    const maxLeft = Math.max(0, window.innerWidth - this.box.offsetWidth);
    const maxTop = Math.max(0, window.innerHeight - this.box.offsetHeight);
    this.box.style.left = `${Math.min(Math.max(0, left), maxLeft)}px`;
    this.box.style.top = `${Math.min(Math.max(0, top), maxTop)}px`;
  }

  focusables() {
    return [...this.box.querySelectorAll('button, [tabindex="0"]')].filter((e) => !e.disabled);
  }

  trapTab(event) {
    if (event.key !== 'Tab') return;
    const items = this.focusables();
    event.preventDefault();
    if (items.length === 0) return;
    const at = items.indexOf(document.activeElement);
    const next = event.shiftKey ? (at <= 0 ? items.length - 1 : at - 1) : (at + 1) % items.length;
    items[next].focus();
  }
}

export class AboutDialog extends ModalBox {
  constructor(box, background, titleBar, closeBox) {
    super(box, background);
    this.placed = null; // where it was when last closed
    closeBox.addEventListener('click', () => this.close());
    box.addEventListener('keydown', (event) => {
      // A page has no system close shortcut; Esc and Enter do nothing here,
      // as in the window (the close box is a button of its own).
      if (event.key === 'Escape' || (event.key === 'Enter' && event.target === box)) {
        event.preventDefault();
      }
    });
    this.makeDraggable(titleBar, closeBox);
  }

  place() {
    if (this.placed) this.moveTo(this.placed.left, this.placed.top);
    else super.place();
  }

  close() {
    this.placed = { left: this.box.offsetLeft, top: this.box.offsetTop };
    super.close();
  }

  makeDraggable(titleBar, closeBox) {
    let grip = null;
    titleBar.addEventListener('pointerdown', (event) => {
      if (closeBox.contains(event.target) || event.button !== 0) return;
      grip = { x: event.clientX - this.box.offsetLeft, y: event.clientY - this.box.offsetTop };
      titleBar.setPointerCapture(event.pointerId);
    });
    titleBar.addEventListener('pointermove', (event) => {
      if (grip) this.moveTo(event.clientX - grip.x, event.clientY - grip.y);
    });
    const release = () => {
      grip = null;
    };
    titleBar.addEventListener('pointerup', release);
    titleBar.addEventListener('pointercancel', release);
  }
}

// The error box: the error's text, an OK button; Esc, Enter and OK close it.
export class ErrorBox extends ModalBox {
  constructor(box, background, text, okButton) {
    super(box, background);
    this.text = text;
    okButton.addEventListener('click', () => this.close());
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' || (event.key === 'Enter' && event.target === box)) {
        event.preventDefault();
        this.close();
      }
    });
    this.okButton = okButton;
  }

  showError(message) {
    this.text.textContent = message;
    this.show();
    this.okButton.focus();
  }
}
