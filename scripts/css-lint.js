// Checks the site's style sheets with css-tree: every rule parses, and every property and
// @font-face descriptor is known and has a value its grammar allows. A value through a custom
// property (var()) is only known in the browser and is not checked. Prints each finding as
// FILE:LINE; fails when there is any.
//   NODE_PATH=/usr/share/nodejs node css-lint.js FILE.css ...

'use strict';
const fs = require('fs');
const csstree = require('css-tree');

// Colours of CSS Color 4 that css-tree's grammar predates; checked as a plain colour.
const systemColours = /\b(Canvas|CanvasText|LinkText|VisitedText|ActiveText|Field|FieldText|Mark|MarkText|AccentColor|AccentColorText|SelectedItem|SelectedItemText)\b/g;

// The larger of a length and an environment's (max() with env(), as the safe areas of a
// phone's screen), which css-tree's grammar predates; checked as the length.
const atLeast = /\bmax\(([^(),]+),\s*env\([^()]*\)\)/g;

let findings = 0;
function report(file, line, message) {
    findings++;
    console.log(`${file}:${line}: ${message}`);
}

for (const file of process.argv.slice(2)) {
    // A template's @NAME@ placeholders stand for numbers.
    const text = fs.readFileSync(file, 'utf8').replace(/@[A-Z_]+@/g, '0');
    const sheet = csstree.parse(text, {
        positions: true,
        onParseError: (error) => report(file, error.line, error.message),
    });
    csstree.walk(sheet, {
        visit: 'Declaration',
        enter(node) {
            if (node.property.startsWith('--')) return;
            if (csstree.find(node.value, (n) => n.type === 'Function' && n.name === 'var')) return;
            const value = csstree.parse(csstree.generate(node.value).replace(systemColours, 'black')
                                            .replace(atLeast, '$1'),
                                        {context: 'value'});
            const match = this.atrule && this.atrule.name === 'font-face'
                ? csstree.lexer.matchAtruleDescriptor('font-face', node.property, value)
                : csstree.lexer.matchProperty(node.property, value);
            if (match.error) {
                report(file, node.loc.start.line,
                       `${node.property}: ${match.error.message.split('\n')[0]}`);
            }
        },
    });
}
process.exit(findings ? 1 : 0);
