// Pictures cut short are told from whole ones by the end of their format,
// since a browser shows the top of a cut JPEG, PNG or GIF as if it were whole.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { truncationProblem } from '../../common/image-app/picture.js';

const sharp = createRequire(import.meta.url)('sharp');

// A picture with detail, so that its coded data is long enough to cut.
async function encoded(format) {
  const width = 64;
  const height = 48;
  const pixels = Buffer.alloc(width * height * 3);
  for (let i = 0; i < pixels.length; i += 1) pixels[i] = (i * 37 + (i >> 7) * 11) % 256;
  const picture = sharp(pixels, { raw: { width, height, channels: 3 } });
  return new Uint8Array(await picture.toFormat(format).toBuffer());
}

const cut = (bytes, share) => bytes.subarray(0, Math.round(bytes.length * share));
const joined = (...parts) => new Uint8Array(parts.flatMap((part) => [...part]));

test('whole pictures pass, cut ones are named by format', async () => {
  for (const format of ['jpeg', 'png', 'gif', 'webp']) {
    const whole = await encoded(format);
    assert.equal(truncationProblem(whole), null, `whole ${format}`);
    for (const share of [0.4, 0.9]) {
      assert.match(truncationProblem(cut(whole, share)) || '', /cut short/, `${format} cut to ${share}`);
    }
  }
  const jpeg = await encoded('jpeg');
  assert.match(truncationProblem(jpeg.subarray(0, 300)), /JPEG picture is cut short/);
  assert.match(truncationProblem(cut(await encoded('webp'), 0.5)), /WebP picture is cut short \(\d+ of \d+ bytes\)/);
});

test('a JPEG is whole when its last scan ends, whatever comes after or before', async () => {
  const jpeg = await encoded('jpeg');
  // Bytes after the end marker (some cameras append their own data).
  assert.equal(truncationProblem(joined(jpeg, [0, 0, 0x41, 0x42])), null);
  // A thumbnail that is whole does not make a cut main picture whole: the
  // main picture's scan (FF DA) comes after the thumbnail's end marker.
  const thumbnail = [0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x12, 0xFF, 0xD9];
  const header = [0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x0B, ...thumbnail];
  assert.match(truncationProblem(joined(header, [0xFF, 0xDA, 0x00, 0x02, 0x34, 0xFF, 0x00, 0x56])), /cut short/);
  assert.equal(truncationProblem(joined(header, [0xFF, 0xDA, 0x00, 0x02, 0x34, 0xFF, 0xD9])), null);
});

test('other files are left to the browser', () => {
  for (const bytes of [new TextEncoder().encode('not a picture'), new Uint8Array(0), new Uint8Array([0x42, 0x4D, 1])]) {
    assert.equal(truncationProblem(bytes), null);
  }
});
