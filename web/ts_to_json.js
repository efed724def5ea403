// Writes the finished translations of Qt Linguist .ts files as one JSON
// object for the page: {"fr": {"context": {"English source": "text"}}}, a
// language per file (sinuvel_fr.ts is "fr"), so the page speaks every
// language the program ships and reads each text from the one .ts file.
'use strict';
const fs = require('fs');
const path = require('path');

const [output, ...inputs] = process.argv.slice(2);

function unescape(text) {
    return text.replace(/&(lt|gt|amp|apos|quot|#x([0-9a-fA-F]+)|#([0-9]+));/g, (all, name, hex, dec) => {
        if (hex) return String.fromCodePoint(parseInt(hex, 16));
        if (dec) return String.fromCodePoint(parseInt(dec, 10));
        return { lt: '<', gt: '>', amp: '&', apos: "'", quot: '"' }[name];
    });
}

const languages = {};
for (const input of inputs) {
    const language = path.basename(input, '.ts').replace(/^sinuvel_/, '');
    const ts = fs.readFileSync(input, 'utf8');
    const contexts = {};
    for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = unescape(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
        for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
            const source = message.match(/<source>([\s\S]*?)<\/source>/);
            const translation = message.match(/<translation(\s[^>]*)?>([\s\S]*?)<\/translation>/);
            // An unfinished, vanished or obsolete entry is not shown.
            if (!source || !translation || translation[1])
                continue;
            (contexts[name] = contexts[name] || {})[unescape(source[1])] = unescape(translation[2]);
        }
    }
    languages[language] = contexts;
}
fs.writeFileSync(output, JSON.stringify(languages));
