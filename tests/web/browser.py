"""The web tests' and benchmarks' shared hands: the site served on 127.0.0.1 from a thread,
and a browser tab in one of the three engines users have, with the user's language and the
window's size chosen, behind one small interface (`Tab`):
  chromium  Debian's headless Chromium, through chromedriver (Selenium);
  firefox   Debian's Firefox ESR, headless, over WebDriver BiDi (one WebSocket, websocket-client);
  webkit    WebKitGTK's MiniBrowser, Safari's engine, through WebKitWebDriver (Selenium); it
            needs an X display (the tests run it in scripts/xsession.sh) and takes the user's
            language from LANG.
Nothing here downloads a browser."""

import base64
import contextlib
import functools
import gzip
import http.server
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time

import websocket
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

ENGINES = ('chromium', 'firefox', 'webkit')

# A full coupon, typed by the tests and shown in the screenshots.
COUPON = ['55', '60', '45', '70', '30', '50', '65', '40', '35', '80', '20', '50', '75', '0']

MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
# MiniBrowser's toolbar keeps its window at least 447 pixels wide; a GTK style sheet of the
# session's own lets it be as narrow as a phone.
NARROW_GTK = '* { min-width: 0; min-height: 0; padding: 0; margin: 0; font-size: 1px; }\n'
# The user's language as a locale for LANG (WebKitGTK reads it there).
LOCALES = {'sv-SE': 'sv_SE.UTF-8', 'en-US': 'en_US.UTF-8', 'C': 'C.UTF-8'}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Answers with the web's own types for the site's files, and logs nothing."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.woff2': 'font/woff2', '.js': 'text/javascript'}
    # Extra headers on every answer (not `headers`: that is the request's).
    extra_headers = {}
    compress = False  # text and the module sent gzip-compressed to a browser that takes it
    COMPRESSED = ('text/', 'application/wasm', 'application/manifest+json')
    fonts_held = None  # a threading.Event: the faces are answered once it is set

    def do_GET(self):
        path = self.translate_path(self.path)
        if self.fonts_held is not None and path.endswith('.woff2'):
            self.fonts_held.wait(60)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        kind = self.guess_type(path)
        if not (self.compress and os.path.isfile(path) and kind.startswith(self.COMPRESSED)
                and 'gzip' in self.headers.get('Accept-Encoding', '')):
            return super().do_GET()
        with open(path, 'rb') as f:
            body = gzip.compress(f.read(), 6, mtime=0)
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        self.wfile.write(body)
        return None

    def end_headers(self):
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    # A browser may drop a connection it no longer needs: nothing to report.
    def handle_error(self, request, client_address):
        pass


@contextlib.contextmanager
def serve(site, port=0, headers=None, compress=False, fonts_held=None):
    """The folder on http://127.0.0.1:PORT/ for as long as the block runs (any free port
    unless given), with `headers` on every answer, its text and module gzip-compressed if
    `compress`, as most hosts send them, and its faces not before the event `fonts_held` is
    set, where one is given (a slow network's last files); yields the URL."""
    handler = type('Handler', (QuietHandler,),
                   {'extra_headers': headers or {}, 'compress': compress,
                    'fonts_held': fonts_held})
    with serve_with(functools.partial(handler, directory=site), port) as url:
        yield url


@contextlib.contextmanager
def serve_with(handler, port=0):
    """The handler's answers on http://127.0.0.1:PORT/ for as long as the block runs (any
    free port unless given); yields the URL."""
    server = _Server(('127.0.0.1', port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f'http://127.0.0.1:{server.server_address[1]}/'
    finally:
        server.shutdown()
        server.server_close()


class Tab:
    """One browser tab. Scripts are function bodies that read `arguments` and may return a
    promise, which is awaited. Points are CSS pixels in the viewport."""

    engine = ''
    touch = False  # a phone: taps arrive as touches

    def get(self, url):
        raise NotImplementedError

    def js(self, script, *args):
        raise NotImplementedError

    def press(self, key, shift=False, control=False, alt=False):
        """A key by its DOM name ('Enter', 'Tab', 'Escape', 'ArrowDown', ' ', 'a')."""
        raise NotImplementedError

    def type(self, text):
        raise NotImplementedError

    def click(self, x, y, button='left'):
        raise NotImplementedError

    def tap(self, x, y):
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def reactivate(self):
        """Another tab takes the focus, then this one gets it back."""
        raise NotImplementedError

    def center(self, element_id):
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)


_KEYS = {'Enter': Keys.ENTER, 'Tab': Keys.TAB, 'Escape': Keys.ESCAPE,
         'ArrowDown': Keys.ARROW_DOWN, ' ': Keys.SPACE}
_MODIFIERS = (Keys.SHIFT, Keys.CONTROL, Keys.ALT)


class _SeleniumTab(Tab):
    def __init__(self, engine, driver):
        self.engine = engine
        self.driver = driver

    def get(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def press(self, key, shift=False, control=False, alt=False):
        held = [m for m, on in zip(_MODIFIERS, (shift, control, alt)) if on]
        chain = ActionChains(self.driver)
        for modifier in held:
            chain.key_down(modifier)
        chain.send_keys(_KEYS.get(key, key))
        for modifier in reversed(held):
            chain.key_up(modifier)
        chain.perform()

    def type(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def click(self, x, y, button='left'):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y))
        if button == 'right':
            actions.pointer_action.context_click()
        else:
            actions.pointer_action.click()
        actions.perform()

    def tap(self, x, y):
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
        actions.pointer_action.move_to_location(int(x), int(y)).pointer_down().pointer_up()
        actions.perform()

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def reactivate(self):
        tab = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.driver.close()
        self.driver.switch_to.window(tab)

    def cdp(self, command, parameters=None):
        """Chromium's DevTools protocol, for what only Chromium can emulate."""
        return self.driver.execute_cdp_cmd(command, parameters or {})


class _FirefoxTab(Tab):
    """A tab of Firefox's over WebDriver BiDi, its W3C protocol, spoken from here on one
    WebSocket: no driver between (there is no geckodriver here)."""
    engine = 'firefox'
    eager = False

    def __init__(self, socket, context):
        self.socket = socket
        self.context = context
        self.asked = 0

    def ask(self, method, **params):
        """One command's result; an error Firefox answers with is raised."""
        self.asked += 1
        self.socket.send(json.dumps({'id': self.asked, 'method': method, 'params': params}))
        while True:
            # Events come only to a session that has asked for them; this one has not.
            answer = json.loads(self.socket.recv())
            if answer.get('id') == self.asked:
                break
        if answer['type'] == 'error':
            raise RuntimeError(f'Firefox: {answer["error"]}: {answer["message"]}')
        return answer['result']

    def get(self, url):
        self.ask('browsingContext.navigate', context=self.context, url=url,
                 wait='interactive' if self.eager else 'complete')

    def js(self, script, *args):
        # As the body of a function given `arguments`, its value (a promise's, once
        # settled) back as JSON: plain values are all the tests ask for.
        expression = (f'(async () => JSON.stringify(await (function () {{\n{script}\n}})'
                      f'.apply(null, {json.dumps(list(args))}) ?? null))()')
        result = self.ask('script.evaluate', expression=expression, awaitPromise=True,
                          target={'context': self.context}, userActivation=True)
        if result['type'] == 'exception':
            raise RuntimeError(f'Firefox: {result["exceptionDetails"]["text"]}')
        return json.loads(result['result']['value'])

    def _act(self, *sources):
        self.ask('input.performActions', context=self.context, actions=list(sources))

    def press(self, key, shift=False, control=False, alt=False):
        held = [m for m, on in zip(_MODIFIERS, (shift, control, alt)) if on]
        keys = [*held, _KEYS.get(key, key)]
        self._act({'type': 'key', 'id': 'keyboard',
                   'actions': [{'type': 'keyDown', 'value': k} for k in keys] +
                              [{'type': 'keyUp', 'value': k} for k in reversed(keys)]})

    def type(self, text):
        self._act({'type': 'key', 'id': 'keyboard',
                   'actions': [{'type': kind, 'value': c} for c in text
                               for kind in ('keyDown', 'keyUp')]})

    def _point(self, kind, x, y, button):
        self._act({'type': 'pointer', 'id': kind, 'parameters': {'pointerType': kind},
                   'actions': [{'type': 'pointerMove', 'x': int(x), 'y': int(y)},
                               {'type': 'pointerDown', 'button': button},
                               {'type': 'pointerUp', 'button': button}]})

    def click(self, x, y, button='left'):
        self._point('mouse', x, y, 2 if button == 'right' else 0)

    def tap(self, x, y):
        self._point('touch', x, y, 0)

    def screenshot(self, path):
        image = self.ask('browsingContext.captureScreenshot', context=self.context)['data']
        with open(path, 'wb') as out:
            out.write(base64.b64decode(image))

    def reactivate(self):
        other = self.ask('browsingContext.create', type='tab')['context']
        self.ask('browsingContext.close', context=other)
        self.ask('browsingContext.activate', context=self.context)


@contextlib.contextmanager
def _chromium(language, width, height, mobile, minimum_font_size, eager):
    profile = tempfile.mkdtemp(prefix='kvintra-chromium-')
    options = webdriver.ChromeOptions()
    options.page_load_strategy = 'eager' if eager else 'normal'
    options.binary_location = shutil.which('chromium') or '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                     '--force-device-scale-factor=1', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     f'--lang={language}', f'--user-data-dir={profile}',
                     f'--window-size={width},{height}'):
        options.add_argument(argument)
    options.add_experimental_option('prefs', {
        'intl.accept_languages': language,
        'webkit.webprefs.minimum_font_size': minimum_font_size})
    if mobile:
        options.add_experimental_option('mobileEmulation', {
            'deviceMetrics': {'width': width, 'height': height, 'pixelRatio': 1, 'touch': True},
            'userAgent': 'Mozilla/5.0 (Linux; Android 14) Mobile'})
    service = Service(shutil.which('chromedriver') or '/usr/bin/chromedriver')
    driver = webdriver.Chrome(service=service, options=options)
    try:
        tab = _SeleniumTab('chromium', driver)
        tab.touch = mobile
        if minimum_font_size:
            # Chromium may read the profile's minimum font size only after its first page
            # has begun, and keeps a page's: the tab is ready once a
            # page opened anew shows it (in text of 4 pixels: text of 1 pixel was left as it was).
            deadline = time.monotonic() + 10
            while True:
                driver.get('data:text/html,<div id="probe" style="font-size: 4px;'
                           ' width: max-content">M</div>')
                if tab.js("return document.getElementById('probe').offsetHeight") >= minimum_font_size:
                    break
                if time.monotonic() > deadline:
                    raise Timeout(f'Chromium kept its minimum font size of {minimum_font_size}'
                                  ' pixels from its pages for 10 s')
        yield tab
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


# What Firefox says on its error stream once its protocol is listening.
_LISTENING = 'WebDriver BiDi listening on '


@contextlib.contextmanager
def _firefox(language, width, height, mobile, minimum_font_size, eager):
    profile = tempfile.mkdtemp(prefix='kvintra-firefox-')
    with open(os.path.join(profile, 'user.js'), 'w', encoding='utf-8') as prefs:
        for name, value in (('intl.accept_languages', language),
                            ('font.minimum-size.x-western', minimum_font_size),
                            ('dom.w3c_touch_events.enabled', 1 if mobile else 0)):
            prefs.write(f'user_pref({json.dumps(name)}, {json.dumps(value)});\n')
    process = subprocess.Popen(
        [shutil.which('firefox-esr') or '/usr/bin/firefox-esr', '--headless', '--no-remote',
         '--profile', profile, '--remote-debugging-port=0'],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
        text=True, encoding='utf-8', errors='replace')
    said = queue.Queue()

    def read_errors():  # to its end, so that Firefox never waits on a full pipe
        for line in process.stderr:
            said.put(line)
        said.put(None)

    threading.Thread(target=read_errors, daemon=True).start()
    socket = None
    try:
        deadline = time.monotonic() + 30
        while True:
            try:
                line = said.get(timeout=max(deadline - time.monotonic(), 0))
            except queue.Empty:
                raise Timeout('Firefox did not open WebDriver BiDi in 30 s') from None
            if line is None:
                raise RuntimeError(f'Firefox ended before it opened WebDriver BiDi'
                                   f' ({process.wait()})')
            if line.startswith(_LISTENING):
                break
        # No Origin: Firefox refuses a page's connection, and this is none.
        socket = websocket.create_connection(line[len(_LISTENING):].strip() + '/session',
                                             timeout=60, suppress_origin=True)
        tab = _FirefoxTab(socket, None)
        tab.ask('session.new', capabilities={})
        # The tab Firefox opens with never gets the focus (no focus events, and Enter does
        # not press a button): the tests use a tab of their own.
        first = tab.ask('browsingContext.getTree', maxDepth=0)['contexts'][0]['context']
        tab.context = tab.ask('browsingContext.create', type='tab')['context']
        tab.ask('browsingContext.close', context=first)
        tab.ask('browsingContext.setViewport', context=tab.context,
                viewport={'width': width, 'height': height})
        tab.touch = mobile
        tab.eager = eager
        yield tab
    finally:
        if socket is not None:
            socket.close()
        # Its profile is thrown away: nothing of its own shutdown (seconds, with a page's
        # service worker) is needed.
        process.kill()
        process.wait()
        shutil.rmtree(profile, ignore_errors=True)


@contextlib.contextmanager
def _webkit(language, width, height, mobile, minimum_font_size, eager):
    if minimum_font_size:
        raise ValueError('MiniBrowser has no setting for a minimum font size')
    if eager:
        raise ValueError('WebKitWebDriver runs no script in a page until its load has ended')
    if not os.environ.get('DISPLAY'):
        raise RuntimeError('WebKitGTK needs an X display (run it in scripts/xsession.sh)')
    config = tempfile.mkdtemp(prefix='kvintra-webkit-')
    os.makedirs(os.path.join(config, 'gtk-3.0'))
    with open(os.path.join(config, 'gtk-3.0', 'gtk.css'), 'w', encoding='utf-8') as sheet:
        sheet.write(NARROW_GTK)
    locale = LOCALES[language]
    saved = {name: os.environ.get(name) for name in ('LANG', 'LC_ALL', 'LANGUAGE',
                                                      'XDG_CONFIG_HOME')}
    # WebKitWebDriver starts MiniBrowser with its own environment.
    os.environ.update(LANG=locale, LC_ALL=locale, LANGUAGE=language.replace('-', '_'),
                      XDG_CONFIG_HOME=config)
    try:
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument('--automation')
        driver = webdriver.WebKitGTK(options=options)
    finally:
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
    try:
        # The window's size is the viewport's plus the browser's own toolbar.
        driver.set_window_size(width, height)
        deadline = time.monotonic() + 10
        while True:
            inner = driver.execute_script("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                break
            if time.monotonic() > deadline:
                raise Timeout(f'WebKit kept a viewport of {inner[0]}x{inner[1]}, not the'
                              f' {width}x{height} asked for, for 10 s')
            size = driver.get_window_size()
            driver.set_window_size(size['width'] + width - inner[0],
                                   size['height'] + height - inner[1])
        tab = _SeleniumTab('webkit', driver)
        yield tab
    finally:
        driver.quit()
        shutil.rmtree(config, ignore_errors=True)


@contextlib.contextmanager
def open_tab(engine, language='sv-SE', width=800, height=600, mobile=False, minimum_font_size=0,
             eager=False):
    """A tab in `engine` whose user prefers `language`, its viewport `width` × `height` CSS
    pixels at a device scale of 1 (mobile: a phone's touch screen, where the engine can
    emulate one), with the user's minimum font size in pixels (0: none). `eager`: a page
    opened counts as open once its document is read, before its late files (faces, images)
    have come, and nothing waits for them."""
    opener = {'chromium': _chromium, 'firefox': _firefox, 'webkit': _webkit}[engine]
    with opener(language, width, height, mobile, minimum_font_size, eager) as tab:
        yield tab


def open_page(tab, url, timeout=20):
    """Loads the page and waits until the window is ready for a first calculation."""
    tab.get(url)
    wait_for(tab, "return document.documentElement.dataset.ready === 'true'", timeout)


# Resolves after the page's next two frames: what was started before is laid out and drawn.
FRAMES = ("return new Promise((done) => requestAnimationFrame(() =>"
          " requestAnimationFrame(() => done(true))))")


# The answer is shown: the mean, the last of the window's texts a calculation writes.
CALCULATED = "return document.getElementById('LMv').textContent !== ''"


class Timeout(AssertionError):
    pass


# Runs a check in the page, now and at each frame after, until it gives a true value (or a
# promise of one) or the given seconds have passed; resolves to whether it did.
_EACH_FRAME = """
const seconds = arguments[0];
const args = Array.prototype.slice.call(arguments, 1);
const check = function () { CHECK };
const until = performance.now() + 1000 * seconds;
return new Promise((done) => {
  const again = () => (performance.now() > until ? done(false) : requestAnimationFrame(look));
  const look = () => Promise.resolve().then(() => check.apply(null, args))
      .then((held) => (held ? done(true) : again()), again);
  look();
});
"""


def wait_for(tab, script, timeout=10, *args):
    """Waits until the script returns a true value, looking at each of the page's frames;
    fails, naming it, when it does not."""
    deadline = time.monotonic() + timeout
    while True:
        left = deadline - time.monotonic()
        try:
            # At most 20 s a call, within a driver's 30 s for a script.
            if tab.js(_EACH_FRAME.replace('CHECK', script), max(min(left, 20), 0), *args):
                return
            failure = ''
        except Exception as error:  # a page between two documents: looked at in the next
            failure = f' ({type(error).__name__}: {error})'.splitlines()[0]
        if (not failure and left <= 20) or time.monotonic() > deadline:
            raise Timeout(f'waited {timeout} s in {tab.engine} for: {script}{failure}')


# Scrolls an element to a place in the viewport (scrollIntoView's `block`); true once it has
# stayed there for two frames, its middle its own.
_STILL_IN_VIEW = """
const e = document.getElementById(arguments[0]);
e.scrollIntoView({block: arguments[1]});
const place = () => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
const before = place();
return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => {
  const after = place();
  const hit = document.elementFromPoint(after[0] + after[2] / 2, after[1] + after[3] / 2);
  done(after.every((v, i) => v === before[i]) && (hit === e || e.contains(hit)));
})));
"""


def center_in_view(tab, element_id, block='center'):
    """Brings an element into view, as a user scrolls to what they touch next, and gives its
    middle once the page holds still: a browser may yet scroll on its own to the field that
    was typed in (Firefox may, after the keys have been answered)."""
    wait_for(tab, _STILL_IN_VIEW, 10, element_id, block)
    return tab.center(element_id)


def wait_for_offline_copy(tab):
    """Waits until the page is served by its service worker, reloading it once the worker
    is ready (a first visit is not yet under its control)."""
    wait_for(tab, "return navigator.serviceWorker.controller !== null"
             " || (navigator.serviceWorker.ready.then(() => location.reload()), false)", 20)


# The engine the tests run in, as engine_argument has read it.
ENGINE = 'chromium'


def tool(program, *args):
    """What one of the tests' tools built for the browser (a program Node runs) prints;
    fails, with what it said, where it fails."""
    run = subprocess.run(['node', program, *args], capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f'{program} failed: {run.stderr.strip()}')
    return run.stdout


def layout(program):
    """The window's description, control by control in the tab order, as the layout export
    (`program`: tests/tools/LayoutJson.cpp) prints it."""
    return json.loads(tool(program))


def outputs(controls):
    """The names of the window's output labels in output order (LR14 … LR0, the sum, the
    mean), from the layout export."""
    placed = [c for c in controls if c['output'] is not None]
    return [c['name'] for c in sorted(placed, key=lambda c: c['output'])]


def fields(controls):
    """The names of the fourteen fields, Edit1 … Edit14, from the layout export."""
    return [c['name'] for c in controls if c['kind'] == 'edit']


def expected_figures(program, separator, fields):
    """The seventeen texts the window shows for the fourteen field texts, in output order
    (`program`: tests/tools/ExpectedFigures.cpp); None where they do not calculate."""
    run = subprocess.run(['node', program, separator, *fields], capture_output=True, text=True)
    return run.stdout.splitlines() if run.returncode == 0 else None


def engine_argument(argv):
    """The engine named by the tests' last argument (--engine=NAME), removed from argv."""
    global ENGINE
    for argument in list(argv):
        if argument.startswith('--engine='):
            argv.remove(argument)
            ENGINE = argument.split('=', 1)[1]
            if ENGINE not in ENGINES:
                raise SystemExit(f'unknown engine {ENGINE!r}; one of {", ".join(ENGINES)}')
    return ENGINE


def needs(test, engines, why):
    """The one way a check says it is not for every engine: skips the test, or the part of it
    in a `subTest`, in any engine but these, and says why."""
    if ENGINE not in engines:
        test.skipTest(f'only in {" and ".join(engines)}: {why}')
