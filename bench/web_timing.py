"""Times Kvintra's page in headless Chromium against a bare page with one input field:
from navigation until the first calculation can run (the page's ready mark; for the bare
page, its load), RUNS alternating runs each, every file from the local server (the browser's
cache and the service worker bypassed); then one click of "Beräkna" in the page.
   web_timing.py SITE RUNS"""

import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'web'))
import browser  # noqa: E402

BARE = ('<!DOCTYPE html><html lang="sv"><head><meta charset="utf-8"><title>Bar</title></head>'
        '<body><input id="Edit1" value="50"><script>addEventListener("load", () => {'
        ' document.documentElement.dataset.ready = "true"; });</script></body></html>')
READY = "return document.documentElement.dataset.ready === 'true'"
# Milliseconds from the navigation's start to the ready mark, taken in the page itself.
MARK = """
new MutationObserver((changes, observer) => {
  if (document.documentElement.dataset.ready === 'true') {
    window.kvintraReadyAt = performance.now();
    observer.disconnect();
  }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""
CLICKS = """
const button = document.getElementById('Button1');
const fields = [...Array(14).keys()].map((i) => document.getElementById('Edit' + (i + 1)));
const coupon = ['45', '52', '38', '61', '70', '29', '55', '48', '66', '33', '57', '41', '63', '50'];
fields.forEach((f, i) => { f.value = coupon[i]; });
const rounds = [];
for (let round = 0; round < 15; ++round) {
  const start = performance.now();
  for (let i = 0; i < 200; ++i) button.click();
  rounds.push((performance.now() - start) / 200);
}
rounds.sort((a, b) => a - b);
return rounds[7] * 1000;
"""


def main():
    site, runs = sys.argv[1], int(sys.argv[2])
    bare_dir = tempfile.mkdtemp(prefix='kvintra-bare-')
    with open(os.path.join(bare_dir, 'index.html'), 'w') as out:
        out.write(BARE)
    times = {'kvintra': [], 'bare': []}
    with browser.serve(site) as kvintra_url, browser.serve(bare_dir) as bare_url, \
            browser.chromium('sv-SE') as driver:
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': MARK})
        for run in range(runs):
            for name, url in (('kvintra', kvintra_url), ('bare', bare_url))[::1 - 2 * (run % 2)]:
                driver.get('about:blank')
                driver.get(url)
                browser.wait_for(driver, READY, 20)
                browser.wait_for(driver, "return window.kvintraReadyAt !== undefined")
                times[name].append(driver.execute_script("return window.kvintraReadyAt"))
        browser.open_page(driver, kvintra_url)
        click_us = driver.execute_script(CLICKS)
    for name, values in times.items():
        print(f'ready after navigation, {name}: median {statistics.median(values):.1f} ms '
              f'(min {min(values):.1f}, max {max(values):.1f}; {len(values)} runs)')
    ratio = statistics.median(times['kvintra']) / statistics.median(times['bare'])
    print(f'ready, Kvintra / bare page: {ratio:.2f}x')
    print(f'one click of "Beräkna" in the page (read 14 fields, calculate, show 17 texts): '
          f'{click_us:.1f} us (median of 15 rounds of 200)')


if __name__ == '__main__':
    main()
