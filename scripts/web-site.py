"""Serves the built site, or saves screenshots of its two layouts from headless Chromium.
   web-site.py serve SITE PORT
   web-site.py screenshots SITE DESKTOP.png PHONE.png"""

import os
import signal
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'web'))
import browser  # noqa: E402



def calculated(tab):
    tab.js(
        "arguments[0].forEach((v, i) => { document.getElementById('Edit' + (i + 1)).value = v; });"
        "document.getElementById('Button1').click();", browser.COUPON)


def screenshots(site, desktop, phone):
    with browser.serve(site) as url:
        with browser.open_tab('chromium', 'sv-SE', 900, 640) as tab:
            browser.open_page(tab, url)
            calculated(tab)
            tab.driver.find_element('id', 'Form1').screenshot(desktop)
        with browser.open_tab('chromium', 'sv-SE', 390, 844, mobile=True) as tab:
            browser.open_page(tab, url)
            calculated(tab)
            tab.screenshot(phone)


def serve(site, port):
    with browser.serve(site, port) as url:
        print(f'Kvintra is served on {url} (Ctrl+C ends)', flush=True)
        try:
            signal.pause()  # until Ctrl+C
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    if sys.argv[1] == 'serve':
        serve(sys.argv[2], int(sys.argv[3]))
    else:
        screenshots(*sys.argv[2:5])
