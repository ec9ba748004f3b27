// The normal record rate's editable list (ComboBox5). Typing completes from
// its list: the text in front of the selected part (the whole text when
// nothing is selected) followed by the typed character is looked up,
// ignoring case and from the top, as the beginning of an item. When an item
// begins with it, that item becomes the selection and the field shows its
// whole text with the completed remainder selected; otherwise the character
// goes into the field and the list has no selection. Backspace and any other
// edit leave the list without a selection; choosing an item selects it.

export class TypeAheadList {
  constructor(input, dropButton, listbox) {
    this.input = input;
    this.dropButton = dropButton;
    this.listbox = listbox;
    this.items = [];
    this.index = -1;

    input.addEventListener('beforeinput', (event) => this.beforeInput(event));
    input.addEventListener('input', () => this.setIndex(-1, false));
    input.addEventListener('keydown', (event) => this.keyDown(event));
    input.addEventListener('blur', () => this.close());
    dropButton.addEventListener('mousedown', (event) => event.preventDefault());
    dropButton.addEventListener('click', () => {
      if (this.listbox.hidden) this.open();
      else this.close();
      this.input.focus();
    });
    listbox.addEventListener('mousedown', (event) => event.preventDefault());
    listbox.addEventListener('click', (event) => {
      const option = event.target.closest('[role="option"]');
      if (!option) return;
      this.choose(Number(option.dataset.index));
      this.close();
    });
  }

  // Fills the list with `items` and selects `index` (code, not the user).
  fill(items, index) {
    this.items = items;
    this.listbox.replaceChildren(
      ...items.map((text, i) => {
        const li = document.createElement('li');
        li.id = `${this.listbox.id}-${i}`;
        li.setAttribute('role', 'option');
        li.dataset.index = String(i);
        li.textContent = text;
        return li;
      }),
    );
    this.setIndex(index, true);
  }

  // The selected position, -1 when there is none.
  get selectedIndex() {
    return this.index;
  }

  setIndex(index, showText) {
    this.index = index;
    if (showText && index >= 0) this.input.value = this.items[index];
    for (const li of this.listbox.children) {
      li.setAttribute('aria-selected', String(Number(li.dataset.index) === index));
    }
    if (index >= 0) this.input.setAttribute('aria-activedescendant', `${this.listbox.id}-${index}`);
    else this.input.removeAttribute('aria-activedescendant');
  }

  choose(index) {
    this.setIndex(index, true);
    this.input.select();
  }

  beforeInput(event) {
    if (event.inputType !== 'insertText' || event.data === null || event.data.length !== 1) return;
    const input = this.input;
    const start = input.selectionStart ?? input.value.length;
    const end = input.selectionEnd ?? start;
    const before = start !== end ? input.value.slice(0, start) : input.value;
    const wanted = (before + event.data).toLowerCase();
    const found = this.items.findIndex((item) => item.toLowerCase().startsWith(wanted));
    if (found < 0) return; // the character goes in; the input event clears the selection
    event.preventDefault();
    this.setIndex(found, true);
    input.setSelectionRange(wanted.length, input.value.length);
  }

  keyDown(event) {
    const open = !this.listbox.hidden;
    if (event.key === 'ArrowDown' && event.altKey) {
      event.preventDefault();
      this.open();
    } else if (event.key === 'ArrowUp' && event.altKey) {
      event.preventDefault();
      this.close();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : -1;
      const from = this.index < 0 ? (step > 0 ? -1 : this.items.length) : this.index;
      const to = Math.min(this.items.length - 1, Math.max(0, from + step));
      this.choose(to);
      this.scrollToSelection();
    } else if (open && (event.key === 'Enter' || event.key === 'Escape')) {
      event.preventDefault();
      this.close();
    }
  }

  open() {
    this.listbox.hidden = false;
    this.input.setAttribute('aria-expanded', 'true');
    this.scrollToSelection();
  }

  close() {
    this.listbox.hidden = true;
    this.input.setAttribute('aria-expanded', 'false');
  }

  scrollToSelection() {
    if (this.listbox.hidden || this.index < 0) return;
    this.listbox.children[this.index]?.scrollIntoView({ block: 'nearest' });
  }
}
