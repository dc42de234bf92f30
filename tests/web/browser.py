"""The web tests' and benchmarks' shared hands: the site served on 127.0.0.1 from a thread,
and Debian's headless Chromium driven through chromedriver, with the user's language
chosen. Nothing here downloads a browser."""

import contextlib
import functools
import http.server
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


# A full coupon, typed by the tests and shown in the screenshots.
COUPON = ['55', '60', '45', '70', '30', '50', '65', '40', '35', '80', '20', '50', '75', '0']


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.woff2': 'font/woff2', '.js': 'text/javascript'}

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(site, port=0):
    """The folder on http://127.0.0.1:PORT/ for as long as the block runs (any free port
    unless given); yields the URL."""
    handler = functools.partial(_QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f'http://127.0.0.1:{server.server_address[1]}/'
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def chromium(language='sv-SE', width=800, height=600, mobile=False, minimum_font_size=0):
    """A headless Chromium whose user prefers `language`, its window `width` × `height` CSS
    pixels at a device scale of 1 (a phone: touch, and a mobile viewport), with the user's
    minimum font size in pixels (0: none)."""
    profile = tempfile.mkdtemp(prefix='kvintra-chromium-')
    options = webdriver.ChromeOptions()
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
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def open_page(driver, url, timeout=20):
    """Loads the page and waits until the window is ready for a first calculation."""
    driver.get(url)
    wait_for(driver, "return document.documentElement.dataset.ready === 'true'", timeout)


def wait_for(driver, script, timeout=10):
    """Waits until the script returns a true value."""
    WebDriverWait(driver, timeout, poll_frequency=0.02).until(lambda d: d.execute_script(script))



def wait_for_offline_copy(driver):
    """Waits until the page is served by its service worker, reloading it once the worker
    is ready (a first visit is not yet under its control)."""
    wait_for(driver, "return navigator.serviceWorker.controller !== null"
             " || (navigator.serviceWorker.ready.then(() => location.reload()), false)", 20)
