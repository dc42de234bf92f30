"""Lighthouse's four scores for the built site, on a phone and on a desktop, with the paint
figures behind them and the requests that had ended when it saw the page painted: the site
served on 127.0.0.1, its text and module gzip-compressed as most hosts send them; Lighthouse
(pinned by bench/lighthouse.sh) drives Debian's Chromium.
   lighthouse.py SITE LIGHTHOUSE [RUNS]"""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'web'))
import browser  # noqa: E402

CATEGORIES = ('performance', 'accessibility', 'best-practices', 'seo')
FIGURES = ('first-contentful-paint', 'largest-contentful-paint', 'cumulative-layout-shift',
           'total-blocking-time', 'speed-index')


def report(lighthouse, url, desktop, folder):
    out = os.path.join(folder, 'report.json')
    command = [lighthouse, url, '--quiet', '--output=json', f'--output-path={out}',
               '--chrome-flags=--headless=new --no-sandbox --disable-gpu']
    if desktop:
        command.append('--preset=desktop')
    subprocess.run(command, check=True, env={**os.environ, 'CHROME_PATH': '/usr/bin/chromium'})
    with open(out, encoding='utf-8') as f:
        return json.load(f)


def main():
    site, lighthouse = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    with browser.serve(site, compress=True) as url, tempfile.TemporaryDirectory() as folder:
        for name, desktop in (('phone', False), ('desktop', True)):
            for run in range(runs):
                result = report(lighthouse, url, desktop, folder)
                scores = ' '.join(f'{c} {round(100 * result["categories"][c]["score"])}'
                                  for c in CATEGORIES)
                audits = result['audits']
                figures = ' '.join(f'{f} {audits[f]["displayValue"]}' for f in FIGURES)
                print(f'{name} run {run + 1}: {scores}; {figures}', flush=True)
                failed = [f'{a["id"]}' for a in audits.values()
                          if a.get('score') is not None and a['score'] < 1
                          and a.get('scoreDisplayMode') in ('binary', 'numeric')]
                if failed:
                    print(f'  below full marks: {", ".join(sorted(failed))}', flush=True)
                print(f'  {before_the_paint(audits)}', flush=True)


def before_the_paint(audits):
    """The requests that ended before the paint Lighthouse saw. Its simulation counts each of
    them (but images of low priority and scripts first run after it) into the largest
    contentful paint, and not into the first unless it blocks rendering: each one costs the
    estimate a round trip of the simulated network."""
    metrics = audits['metrics']['details']['items'][0]
    paint = metrics['observedLargestContentfulPaint']
    ended = [r for r in audits['network-requests']['details']['items']
             if r['resourceType'] != 'Document' and 0 <= r['networkEndTime'] <= paint]
    names = ', '.join(f'{r["url"].rsplit("/", 1)[-1]} ({r["networkEndTime"]:.0f} ms)'
                      for r in ended) or 'none'
    return f'observed paint {paint} ms after navigation; ended before it: {names}'


if __name__ == '__main__':
    main()
