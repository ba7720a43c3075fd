// Reads Volpiano lines (one a chant, from the file named first) with Verovio
// (inputFrom: "volpiano") and prints, as JSON, for each line the pitches of its notes as
// Verovio's MEI gives them ("f3", "a3", ...).
import createVerovioModule from 'verovio/wasm';
import { VerovioToolkit } from 'verovio/esm';
import { readFileSync } from 'node:fs';

const toolkit = new VerovioToolkit(await createVerovioModule());
toolkit.setOptions({ inputFrom: 'volpiano' });
const lines = readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const result = lines.map((line) => {
  const loaded = !!toolkit.loadData(line);
  const mei = loaded ? toolkit.getMEI() : '';
  return [...mei.matchAll(/<note\b[^>]*>/g)].map((m) =>
    ((m[0].match(/\bpname="(\w)"/) || [])[1] || '?') + ((m[0].match(/\boct="(\d+)"/) || [])[1] || '?'));
});
process.stdout.write(JSON.stringify(result));
