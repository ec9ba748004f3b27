// Drives the page as a person does: mouse clicks at the controls' places,
// Tab, and keys to the focused control. Nothing is set through the DOM;
// texts are read back from it.

export class PageDriver {
  constructor(page) {
    this.page = page;
  }

  async open(url) {
    if (!this.errors) {
      this.errors = [];
      this.page.on('pageerror', (error) => this.errors.push(String(error?.message ?? error)));
    }
    await this.page.goto(url);
    await this.page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
  }

  async click(selector) {
    const handle = await this.page.waitForSelector(selector, { visible: true, timeout: 5000 });
    await handle.click();
    await handle.dispose();
  }

  key(name) {
    return this.page.keyboard.press(name);
  }

  async keys(names) {
    for (const name of names) await this.page.keyboard.press(name);
  }

  type(text) {
    return this.page.keyboard.type(text);
  }

  async chord(modifiers, name) {
    for (const m of modifiers) await this.page.keyboard.down(m);
    await this.page.keyboard.press(name);
    for (const m of [...modifiers].reverse()) await this.page.keyboard.up(m);
  }

  focusedId() {
    return this.page.evaluate(() => document.activeElement?.id ?? '');
  }

  value(id) {
    return this.page.$eval(`#${id}`, (e) => ('value' in e && e.tagName !== 'BUTTON' ? e.value : e.textContent));
  }

  values(ids) {
    return this.page.evaluate(
      (list) => Object.fromEntries(list.map((id) => {
        const e = document.getElementById(id);
        return [id, e.tagName === 'INPUT' || e.tagName === 'SELECT' ? e.value : e.textContent];
      })),
      ids,
    );
  }

  selectedIndex(id) {
    return this.page.$eval(`#${id}`, (e) => e.selectedIndex);
  }

  isHidden(id) {
    return this.page.$eval(`#${id}`, (e) => e.hidden || e.closest('[hidden]') !== null);
  }

  // Focuses a select by clicking its label (which does not open its popup)
  // or, without one, by clicking the text before it and pressing Tab.
  async focusList(id) {
    const viaLabel = await this.page.$(`label[for="${id}"]`);
    if (viaLabel) {
      await viaLabel.click();
      await viaLabel.dispose();
    } else {
      const camera = /^CamModeBox(\d+)$/.exec(id);
      if (!camera) throw new Error(`no way to reach ${id}`);
      await this.click(`#CamLabel${camera[1]}`);
      await this.key('Tab');
    }
  }

  // Every list's chosen item and item count, and every field's text, read
  // at once.
  state() {
    return this.page.evaluate(() => ({
      lists: Object.fromEntries([...document.querySelectorAll('select')].map((e) => [e.id, [e.selectedIndex, e.options.length]])),
      fields: Object.fromEntries([...document.querySelectorAll('input[type="text"]')].map((e) => [e.id, e.value])),
    }));
  }

  // Chooses item `index` of a focused list with the arrow keys, from the
  // nearer end or from the current item. `known`: the list's [chosen item,
  // item count], when already read.
  async chooseInList(id, index, known = null) {
    const [current, count] = known ?? await this.page.$eval(`#${id}`, (e) => [e.selectedIndex, e.options.length]);
    if (current === index) return;
    const fromHere = Math.abs(index - current);
    const fromTop = index + 1;
    const fromBottom = count - index;
    if (fromHere <= Math.min(fromTop, fromBottom)) {
      const key = index > current ? 'ArrowDown' : 'ArrowUp';
      for (let i = 0; i < fromHere; i++) await this.key(key);
    } else if (fromTop <= fromBottom) {
      await this.key('Home');
      for (let i = 0; i < index; i++) await this.key('ArrowDown');
    } else {
      await this.key('End');
      for (let i = count - 1; i > index; i--) await this.key('ArrowUp');
    }
    if (known) return; // the caller checks the outcome
    const now = await this.selectedIndex(id);
    if (now !== index) throw new Error(`${id}: item ${now} chosen, not ${index}`);
  }

  async choose(id, index, known = null) {
    if (known) {
      if (known[0] === index) return;
      await this.focusList(id);
      await this.chooseInList(id, index, known);
      return;
    }
    if ((await this.selectedIndex(id)) === index) return;
    await this.focusList(id);
    await this.chooseInList(id, index);
  }

  // Replaces a typed field's text by typing: select all, Backspace, digits.
  async retype(id, text) {
    await this.click(`#${id}`);
    await this.chord(['Control'], 'a');
    await this.key('Backspace');
    if (text) await this.type(text);
  }

  errorShown() {
    return this.page.$eval('#ErrorBox', (e) => !e.hidden);
  }
}

// A new tab of a launched browser at the desktop size the tests use, with
// its driver.
export async function newPageDriver(session, viewport = { width: 1000, height: 760 }) {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  return { page, driver: new PageDriver(page) };
}
