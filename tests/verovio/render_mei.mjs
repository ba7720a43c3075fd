// Renders an MEI file with Verovio (npm package "verovio", installed beside this script in
// the build tree) and prints, as JSON, what the test needs: whether it loaded, the pages,
// the rendered neume components, the glyphs of each and the syllable texts in order.
import createVerovioModule from 'verovio/wasm';
import { VerovioToolkit } from 'verovio/esm';
import { readFileSync } from 'node:fs';

const decode = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&#(\d+);/g, (_, n) => String.fromCodePoint(Number(n)))
  .replace(/&#x([0-9a-fA-F]+);/g, (_, n) => String.fromCodePoint(parseInt(n, 16)))
  .replace(/&amp;/g, '&');

const toolkit = new VerovioToolkit(await createVerovioModule());
toolkit.setOptions({ mdivAll: true });
const loaded = !!toolkit.loadData(readFileSync(process.argv[2], 'utf8'));
const pages = loaded ? toolkit.getPageCount() : 0;
let svg = '';
for (let page = 1; page <= pages; ++page)
  svg += toolkit.renderToSVG(page);
const nc = (svg.match(/<g\b[^>]*\bclass="nc(\s[^"]*)?"/g) || []).length;
const syl = [...svg.matchAll(/<g\b[^>]*\bclass="syl(\s[^"]*)?"[^>]*>([\s\S]*?)<\/g>/g)]
  .map((m) => decode(m[2].replace(/<[^>]+>/g, '')).trim());
// The SMuFL glyphs (code points) each nc is drawn with, in order.
const glyphs = svg.split(/<g\b[^>]*\bclass="nc\b/).slice(1)
  .map((part) => [...part.split(/<g\b[^>]*\bclass="(?:neume|syllable|nc)\b/)[0]
    .matchAll(/xlink:href="#(E[0-9A-F]{3})/g)].map((m) => m[1]));
process.stdout.write(JSON.stringify({ loaded, pages, nc, syl, glyphs, log: toolkit.getLog() }));
