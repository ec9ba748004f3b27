// The menu bar: "Plan" (Copy Plan, Print Plan…, Download JSON) and "About".
// One stop in the Tab order; Left and Right move between the two, Enter,
// Space or Down open "Plan", Up and Down walk its items, Esc closes it.
// Alt+P opens it from anywhere, and each item has its letter and shortcut.

export class MenuBar {
  constructor({ bar, planButton, planMenu, aboutItem, items, shortcuts }) {
    this.bar = bar;
    this.planButton = planButton;
    this.planMenu = planMenu;
    this.top = [planButton, aboutItem];
    this.items = items; // [{ element, letter, run }]

    // As in the window, the menu bar does not take the focus from the
    // control that has it when clicked.
    for (const top of this.top) top.addEventListener('mousedown', (event) => event.preventDefault());
    planMenu.addEventListener('mousedown', (event) => event.preventDefault());
    planButton.addEventListener('click', () => (this.isOpen ? this.closeMenu(true) : this.openMenu(0)));
    for (const item of items) {
      item.element.addEventListener('click', () => {
        this.closeMenu(false);
        item.run();
      });
    }
    bar.addEventListener('keydown', (event) => this.keyDown(event));
    bar.addEventListener('focusout', (event) => {
      if (!bar.contains(event.relatedTarget)) this.closeMenu(false);
    });
    document.addEventListener('pointerdown', (event) => {
      if (this.isOpen && !bar.contains(event.target)) this.closeMenu(false);
    });
    document.addEventListener('keydown', (event) => {
      if (event.altKey && !event.ctrlKey && (event.key === 'p' || event.key === 'P')) {
        event.preventDefault();
        this.setTabStop(planButton);
        this.openMenu(0);
        return;
      }
      for (const shortcut of shortcuts) {
        if (shortcut.matches(event)) {
          event.preventDefault();
          this.closeMenu(false);
          shortcut.run();
          return;
        }
      }
    });
  }

  get isOpen() {
    return !this.planMenu.hidden;
  }

  setTabStop(element) {
    for (const top of this.top) top.tabIndex = top === element ? 0 : -1;
  }

  openMenu(index) {
    this.planMenu.hidden = false;
    this.planButton.setAttribute('aria-expanded', 'true');
    this.items[index].element.focus();
  }

  closeMenu(focusButton) {
    if (!this.isOpen) return;
    this.planMenu.hidden = true;
    this.planButton.setAttribute('aria-expanded', 'false');
    if (focusButton) this.planButton.focus();
  }

  keyDown(event) {
    const inMenu = this.planMenu.contains(event.target);
    const at = this.top.indexOf(event.target);
    if (inMenu) {
      const index = this.items.findIndex((item) => item.element === event.target);
      const letter = event.key.length === 1 ? event.key.toLowerCase() : '';
      const byLetter = this.items.find((item) => item.letter === letter);
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        const step = event.key === 'ArrowDown' ? 1 : this.items.length - 1;
        this.items[(index + step) % this.items.length].element.focus();
      } else if (event.key === 'Home') {
        this.items[0].element.focus();
      } else if (event.key === 'End') {
        this.items[this.items.length - 1].element.focus();
      } else if (event.key === 'Escape' || event.key === 'ArrowLeft') {
        this.closeMenu(true);
      } else if (event.key === 'ArrowRight') {
        this.closeMenu(false);
        this.setTabStop(this.top[1]);
        this.top[1].focus();
      } else if (event.key === 'Tab') {
        this.closeMenu(false);
        return;
      } else if (byLetter && !event.ctrlKey && !event.altKey) {
        this.closeMenu(false);
        byLetter.run();
      } else {
        return;
      }
      event.preventDefault();
    } else if (at >= 0) {
      if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
        const next = this.top[(at + 1) % this.top.length];
        this.setTabStop(next);
        next.focus();
      } else if (event.target === this.planButton && (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ')) {
        this.openMenu(0);
      } else if (event.target === this.planButton && event.key === 'ArrowUp') {
        this.openMenu(this.items.length - 1);
      } else {
        return;
      }
      event.preventDefault();
    }
  }
}
