// The typed fields: the disk size (Edit_HDD) and the days (Edit_Day). The
// target switch makes one of them the input field and the other read-only;
// the input field takes digits only, at most five characters, and a refused
// key freezes it:
//
// - A key press that types "0" to "9" or Backspace makes the field editable.
// - A key press that types any other character (a letter, a blank, Enter,
//   Ctrl+V or another Ctrl+letter, Ctrl+Backspace) makes it read-only, so the
//   browser drops the key. It stays read-only until the next digit or
//   Backspace: Delete and pasting do nothing meanwhile.
// - A key press that types nothing (Delete, arrows, Tab, a modifier alone)
//   leaves the field as it is. Pasting through the context menu presses no
//   key: while the field is editable the text goes in unfiltered, to be read
//   by Calculate.
// - Typing or pasting never makes the text longer than five characters; a
//   longer paste is refused whole. Results the page writes are shown whole.
// - A field emptied by the user gets "1" when the focus leaves it for another
//   control of the page; the focus going to another window or into a dialog
//   does not count.

export const TYPED_FIELD_LENGTH = 5;

const isAsciiDigit = (text) => text.length === 1 && text >= '0' && text <= '9';

// 'digit' (digits and Backspace), 'other' (refused) or 'none' (types nothing).
export function classifyKey(event) {
  const command = event.ctrlKey || event.altKey || event.metaKey;
  if (event.key === 'Backspace') return event.ctrlKey ? 'other' : 'digit';
  if (isAsciiDigit(event.key) && !command) return 'digit';
  if (event.ctrlKey && /^[a-z]$/i.test(event.key)) return 'other';
  if (event.key === 'Enter' || event.key === 'Escape') return 'other';
  if (event.key.length === 1 && !event.altKey && !event.metaKey) return 'other';
  return 'none';
}

function lengthAfter(field, inserted) {
  const start = field.selectionStart ?? field.value.length;
  const end = field.selectionEnd ?? start;
  return field.value.length - (end - start) + inserted.length;
}

// isInput(): whether the field is the current input field (its radio button
// is checked). dialogs: the elements whose focus does not count as leaving.
export function makeTypedField(field, isInput, dialogs) {
  field.addEventListener('keydown', (event) => {
    if (!isInput() || event.isComposing) return;
    const kind = classifyKey(event);
    if (kind === 'digit') field.readOnly = false;
    else if (kind === 'other') field.readOnly = true;
  });

  // What reaches the field without a key press the filter saw (an on-screen
  // keyboard that sends no key codes, an input method): each character is
  // judged as if typed.
  field.addEventListener('beforeinput', (event) => {
    if (!isInput()) {
      event.preventDefault();
      return;
    }
    if (field.readOnly) {
      event.preventDefault();
      return;
    }
    if (event.inputType === 'insertText' || event.inputType === 'insertCompositionText') {
      const data = event.data ?? '';
      if (![...data].every(isAsciiDigit)) {
        field.readOnly = true;
        event.preventDefault();
        return;
      }
      if (lengthAfter(field, data) > TYPED_FIELD_LENGTH) event.preventDefault();
    } else if (event.inputType.startsWith('insertFrom')) {
      const data = event.dataTransfer?.getData('text/plain') ?? event.data ?? '';
      if (lengthAfter(field, data) > TYPED_FIELD_LENGTH) event.preventDefault();
    } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      event.preventDefault();
    }
  });

  // Firefox and Chromium tell a paste's text with the paste event.
  field.addEventListener('paste', (event) => {
    const data = event.clipboardData?.getData('text/plain') ?? '';
    if (!isInput() || field.readOnly || lengthAfter(field, data) > TYPED_FIELD_LENGTH) {
      event.preventDefault();
    }
  });
  field.addEventListener('drop', (event) => {
    const data = event.dataTransfer?.getData('text/plain') ?? '';
    if (!isInput() || field.readOnly || field.value.length + data.length > TYPED_FIELD_LENGTH) {
      event.preventDefault();
    }
  });

  field.addEventListener('blur', (event) => {
    // The page lost the focus to another window: the field keeps it.
    if (document.activeElement === field) return;
    if (event.relatedTarget && dialogs.some((d) => d.contains(event.relatedTarget))) return;
    if (field.value === '') field.value = '1';
  });
}
