// Debian's Firefox ESR for the browser tests, driven over WebDriver BiDi by puppeteer-core
// (there is no geckodriver here). browser.py starts it and sends one command a line, as a
// JSON array; each answer is a line of JSON, {"value": …} or {"error": "…"}.
//   node firefox.mjs LANGUAGE WIDTH HEIGHT TOUCH MINIMUM_FONT_SIZE EAGER
// (EAGER 1: a page is open once its document is read, before its late files have come.)
import {createInterface} from 'node:readline';
import puppeteer from 'puppeteer-core';

const [language, width, height, touch, minimumFontSize, eager] = process.argv.slice(2);
const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: '/usr/bin/firefox-esr',
  headless: true,
  extraPrefsFirefox: {
    'intl.accept_languages': language,
    'font.minimum-size.x-western': Number(minimumFontSize),
    'dom.w3c_touch_events.enabled': touch === '1' ? 1 : 0,
  },
});
// The tab Firefox opens with never gets the focus (no focus events, and Enter does not
// press a button): the tests use a tab of their own.
const [first] = await browser.pages();
const page = await browser.newPage();
await first?.close();
await page.setViewport({width: Number(width), height: Number(height), hasTouch: touch === '1'});

const commands = {
  get: (url) => page.goto(url, {waitUntil: eager === '1' ? 'domcontentloaded' : 'load'})
      .then(() => null),
  // A function body with `arguments`, as WebDriver's Execute Script takes it; a promise it
  // returns is awaited.
  js: (body, args) => page.evaluate(`(function () {\n${body}\n}).apply(null, ${JSON.stringify(args)})`),
  press: async (key, held) => {
    for (const modifier of held) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    for (const modifier of [...held].reverse()) await page.keyboard.up(modifier);
    return null;
  },
  type: (text) => page.keyboard.type(text).then(() => null),
  click: (x, y, button) => page.mouse.click(x, y, {button}).then(() => null),
  tap: (x, y) => page.touchscreen.tap(x, y).then(() => null),
  screenshot: (path) => page.screenshot({path}).then(() => null),
  // Another tab takes the focus, then this one gets it back.
  reactivate: async () => {
    const other = await browser.newPage();
    await other.close();
    await page.bringToFront();
    return null;
  },
};

for await (const line of createInterface({input: process.stdin})) {
  const [name, ...args] = JSON.parse(line);
  let answer;
  try {
    const value = await commands[name](...args);
    answer = {value: value === undefined ? null : value};
  } catch (error) {
    answer = {error: String(error && error.message || error).split('\n')[0]};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
}
await browser.close();
