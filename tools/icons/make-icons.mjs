// Writes the game's sprite pictures: one SVG file per row of sprites.tsv under content/resources/,
// an icon of the Game Icons set in the row's colour, or a plain frame for panels and slots. Also
// writes the set's licence and attribution beside them.
//
//   cd tools/icons && npm install --no-package-lock && node make-icons.mjs
//
// A row is "sprite <tab> icon <tab> colour": the sprite's resource path ("UI/button"), a name of
// the set ("backpack") or "frame" / "outline" / "disc", and a colour as #rrggbb.
import { readFileSync, writeFileSync, mkdirSync, rmSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const here = dirname(fileURLToPath(import.meta.url));
const resources = join(here, '..', '..', 'content', 'resources');
const require = createRequire(import.meta.url);
const set = require('@iconify-json/game-icons/icons.json');
const info = require('@iconify-json/game-icons/info.json');

const rows = readFileSync(join(here, 'sprites.tsv'), 'utf8')
  .split('\n')
  .map((line, i) => [line.trim(), i + 1])
  .filter(([line]) => line !== '' && !line.startsWith('#'));

const shade = (colour, factor) =>
  '#' + [1, 3, 5].map((at) => Math.min(255, Math.round(parseInt(colour.slice(at, at + 2), 16) * factor))
    .toString(16).padStart(2, '0')).join('');

function picture(icon, colour) {
  // Panels and slots stretch to any size: a rounded square, filled or edged, large enough that a
  // window-sized panel keeps smooth corners.
  if (icon === 'frame')
    return `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">` +
      `<rect x="4" y="4" width="248" height="248" rx="24" fill="${colour}" stroke="${shade(colour, 1.6)}" stroke-width="6"/></svg>\n`;
  if (icon === 'outline')
    return `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">` +
      `<rect x="8" y="8" width="240" height="240" rx="24" fill="none" stroke="${colour}" stroke-width="12"/></svg>\n`;
  if (icon === 'disc')
    return `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">` +
      `<circle cx="32" cy="32" r="30" fill="${colour}" stroke="${shade(colour, 0.6)}" stroke-width="3"/></svg>\n`;
  const found = set.icons[icon] ?? set.icons[set.aliases?.[icon]?.parent];
  if (!found) return null;
  const size = set.width ?? 512;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 ${size} ${size}">` +
    found.body.replaceAll('currentColor', colour) + '</svg>\n';
}

const used = [];
let failed = false;
const seen = new Set();
for (const [line, number] of rows) {
  const [sprite, icon, colour] = line.split('\t');
  const where = `sprites.tsv:${number}`;
  if (!sprite || !icon || !/^#[0-9a-f]{6}$/i.test(colour ?? '') || sprite.includes('..') || sprite.startsWith('/')) {
    console.error(`${where}: want "sprite <tab> icon <tab> #rrggbb", not "${line}"`);
    failed = true;
    continue;
  }
  if (seen.has(sprite)) {
    console.error(`${where}: ${sprite} has a row already`);
    failed = true;
    continue;
  }
  seen.add(sprite);
  const svg = picture(icon, colour);
  if (svg === null) {
    console.error(`${where}: the set has no icon "${icon}"`);
    failed = true;
    continue;
  }
  const file = join(resources, sprite + '.svg');
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, svg);
  // The picture replaces a size-only stand-in.
  const standIn = join(resources, sprite + '.sprite.json');
  if (existsSync(standIn)) rmSync(standIn);
  if (!['frame', 'outline', 'disc'].includes(icon)) used.push(`| ${sprite} | ${icon} |`);
}

writeFileSync(join(resources, 'GameIcons.md'), `# Game Icons

The sprite pictures (the .svg files of this folder and its subfolders) are icons of the set
"${info.name}" by ${info.author.name} (${info.author.url}), under the ${info.license.title}
licence (${info.license.url}), recoloured. The panels and slots are plain shapes of our own.
\`tools/icons/make-icons.mjs\` writes them from \`tools/icons/sprites.tsv\`.

| sprite | icon |
| --- | --- |
${used.join('\n')}
`);
writeFileSync(join(resources, 'GameIcons.LICENSE.txt'), `The icons of the "${info.name}" set are by ${info.author.name}
(${info.author.url}) and are licensed under ${info.license.title}:
${info.license.url}

Creative Commons Attribution 3.0 Unported: you may share and adapt the icons for any purpose,
commercially too, as long as you give appropriate credit, provide a link to the licence, and
indicate if changes were made. The full legal code: https://creativecommons.org/licenses/by/3.0/legalcode
`);
console.log(`${seen.size} sprites written`);
process.exit(failed ? 1 : 0);
