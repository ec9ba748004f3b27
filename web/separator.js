// The decimal separator of the browser's language, as the window takes the
// desktop's: one character, else a full stop.
export function browserSeparator(languages = navigator.languages) {
  try {
    const parts = new Intl.NumberFormat(languages?.length ? [...languages] : undefined)
      .formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal')?.value ?? '.';
    return [...decimal].length === 1 ? decimal : '.';
  } catch {
    return '.';
  }
}
