"""Times Kvintra's page in headless Chromium against its floor: a bare page with one input
that loads a module holding the calculation alone (plain C exports, no glue), instantiates
it as it streams in and runs one calculation. RUNS alternating runs each, every file from the
local server (the browser's cache and the service worker bypassed), on the local network and
on an emulated phone network, with the files gzip-compressed and as they are: from
navigation until the first calculation can run (the page's ready mark; the floor's, once it
has calculated), until the first paint, and until the page's faces had come. Then one click of "Beräkna" in the page, and the calculation
alone in the browser.
   web_timing.py SITE FLOOR_WASM RUNS"""

import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'web'))
import browser  # noqa: E402

# The coupon every timing of the calculation runs (its texts in the C++ header).
with open(os.path.join(os.path.dirname(__file__), 'FullCoupon.h'), encoding='utf-8') as header:
    COUPON = re.findall(r'"(\d+)"', header.read())
assert len(COUPON) == 14, COUPON

FLOOR = ('<!DOCTYPE html><html lang="sv"><head><meta charset="utf-8"><title>Golv</title>'
         '<link rel="preload" href="floor.wasm" as="fetch" type="application/wasm" crossorigin>'
         '<script src="floor.js" defer></script></head>'
         '<body><input id="Edit1" value="50"></body></html>')
FLOOR_JS = """
WebAssembly.instantiateStreaming(fetch('floor.wasm'), {
  env: {emscripten_notify_memory_growth: () => {}},
  wasi_snapshot_preview1: {proc_exit: () => {}},
}).then(({instance}) => {
  instance.exports._initialize();
  instance.exports.floor_calculate();
  window.floor = instance.exports;
  document.documentElement.dataset.ready = 'true';
});
"""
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
PAINT = ("const p = performance.getEntriesByName('first-contentful-paint')[0];"
         "return p ? p.startTime : null;")
CLICKS = """
const button = document.getElementById('Button1');
const fields = [...Array(14).keys()].map((i) => document.getElementById('Edit' + (i + 1)));
const coupon = arguments[0];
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
# The median of 15 rounds of 2,000 calls of one of the floor's exports, in microseconds.
CALCULATION = """
const call = {
  calculate: () => window.floor.floor_calculate(),
  distribute: () => window.floor.floor_distribute(),
  chain: () => window.floor.floor_chain(0, 1e-300),
  arithmetic: () => window.floor.floor_arithmetic(1, 1 + 2 ** -30),  // kNearOne, AdditionChain.h
}[arguments[0]];
const rounds = [];
for (let round = 0; round < 15; ++round) {
  const start = performance.now();
  for (let i = 0; i < 2000; ++i) call();
  rounds.push((performance.now() - start) / 2000);
}
rounds.sort((a, b) => a - b);
return rounds[7] * 1000;
"""


def median(values):
    return statistics.median(values)


# The local server as it is, and a phone's network as Lighthouse's slow 4G (150 ms round
# trip, 1.6 Mbit/s down, 750 kbit/s up): with the files gzip-compressed, as most hosts send
# them, and as they are.
LOCAL = {'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1}
SLOW_4G = {'offline': False, 'latency': 150, 'downloadThroughput': 1.6e6 / 8,
           'uploadThroughput': 750e3 / 8}
NETWORKS = [
    ('local network', LOCAL, False),
    ('a phone network (150 ms round trip, 1.6 Mbit/s down), files gzip-compressed', SLOW_4G,
     True),
    ('a phone network (150 ms round trip, 1.6 Mbit/s down), files as they are', SLOW_4G, False),
]
# When the page's faces had come (its text is drawn from then on; before, the browser counts
# the text it lays out in a face still loading as painted, though it draws none).
FACES = ("return Math.max(0, ...performance.getEntriesByType('resource')"
         ".filter((e) => e.name.endsWith('.woff2')).map((e) => e.responseEnd))")


def loads(tab, urls, runs):
    """Milliseconds from navigation to ready, to the first paint and to the faces' arrival,
    `runs` alternating loads of each page."""
    ready = {name: [] for name in urls}
    paint = {name: [] for name in urls}
    faces = {name: [] for name in urls}
    for run in range(runs):
        for name, url in list(urls.items())[::1 - 2 * (run % 2)]:
            tab.get('about:blank')
            tab.get(url)
            browser.wait_for(tab, READY, 30)
            browser.wait_for(tab, "return window.kvintraReadyAt !== undefined")
            browser.wait_for(tab, "return performance.getEntriesByName("
                             "'first-contentful-paint').length > 0")
            browser.wait_for(tab, "return document.fonts.status === 'loaded'")
            ready[name].append(tab.js("return window.kvintraReadyAt"))
            paint[name].append(tab.js(PAINT))
            faces[name].append(tab.js(FACES))
    return ready, paint, faces


def main():
    site, floor_wasm, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    floor_dir = tempfile.mkdtemp(prefix='kvintra-floor-')
    with open(os.path.join(floor_dir, 'index.html'), 'w') as out:
        out.write(FLOOR)
    with open(os.path.join(floor_dir, 'floor.js'), 'w') as out:
        out.write(FLOOR_JS)
    shutil.copy(floor_wasm, os.path.join(floor_dir, 'floor.wasm'))
    with browser.serve(site) as kvintra_url, browser.serve(floor_dir) as floor_url, \
            browser.serve(site, compress=True) as kvintra_gzip_url, \
            browser.serve(floor_dir, compress=True) as floor_gzip_url, \
            browser.open_tab('chromium', 'sv-SE') as tab:
        driver = tab.driver
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': MARK})
        for network, conditions, compressed in NETWORKS:
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', conditions)
            urls = ({'kvintra': kvintra_gzip_url, 'floor': floor_gzip_url} if compressed else
                    {'kvintra': kvintra_url, 'floor': floor_url})
            ready, paint, faces = loads(tab, urls, runs)
            print(f'-- {network}')
            for name in ('kvintra', 'floor'):
                print(f'{name}: ready after navigation median {median(ready[name]):.1f} ms '
                      f'(min {min(ready[name]):.1f}, max {max(ready[name]):.1f}); first paint '
                      f'median {median(paint[name]):.1f} ms; {runs} runs')
            print(f'Kvintra / floor: ready {median(ready["kvintra"]) / median(ready["floor"]):.2f}x,'
                  f' first paint {median(paint["kvintra"]) / median(paint["floor"]):.2f}x')
            print(f'Kvintra\'s faces in after median {median(faces["kvintra"]):.1f} ms')
            painted_first = sum(p < r for p, r in zip(paint['kvintra'], ready['kvintra']))
            print(f'Kvintra painted before it was ready in {painted_first} of {runs} runs')
        driver.execute_cdp_cmd('Network.emulateNetworkConditions', LOCAL)
        driver.get(floor_url)
        browser.wait_for(tab, READY, 20)
        calculation_us = driver.execute_script(CALCULATION, 'calculate')
        distribution_us = driver.execute_script(CALCULATION, 'distribute')
        limit_us = driver.execute_script(CALCULATION, 'chain')
        arithmetic_us = driver.execute_script(CALCULATION, 'arithmetic')
        browser.open_page(tab, kvintra_url)
        click_us = driver.execute_script(CLICKS, COUPON)
    print(f'one click of "Beräkna" in the page (read 14 fields, calculate, show 17 texts, '
          f'announce): {click_us:.1f} us (median of 15 rounds of 200)')
    print(f'the calculation alone in Chromium: {calculation_us:.2f} us per call '
          f'(median of 15 rounds of 2,000)')
    print(f'ComputeDistribution in Chromium: {distribution_us:.2f} us per call; the limit '
          f'(3432 dependent additions): {limit_us:.2f} us; {distribution_us / limit_us:.2f}x '
          f'the limit')
    print(f'its arithmetic alone in Chromium (16382 multiplications and additions in '
          f'independent lanes): {arithmetic_us:.2f} us; {arithmetic_us / limit_us:.2f}x the limit')


if __name__ == '__main__':
    main()
