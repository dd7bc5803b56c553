// A WAV file of 16-bit PCM samples, one channel.
export function encodeWav(samples, sampleRate) {
  const bytes = new ArrayBuffer(44 + samples.length * 2);
  const view = new DataView(bytes);
  const text = (offset, value) => [...value].forEach((c, i) => view.setUint8(offset + i, c.charCodeAt(0)));
  text(0, 'RIFF');
  view.setUint32(4, 36 + samples.length * 2, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true); // PCM
  view.setUint16(22, 1, true); // channels
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate * 2, true);
  view.setUint16(32, 2, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, samples.length * 2, true);
  samples.forEach((sample, i) => {
    const clipped = Math.max(-1, Math.min(1, sample));
    view.setInt16(44 + i * 2, clipped < 0 ? clipped * 0x8000 : clipped * 0x7fff, true);
  });
  return bytes;
}

// The samples of a WAV file of 16-bit PCM at `sampleRate` (the first channel
// of several), each divided by 32,768, as the training side reads them
// (scipy); null for any other file or one without samples. Chromium's own
// decoder gives samples up to 7e-6 away from those, so the app's features
// would not quite be the ones the build evaluates.
export function pcmSamples(bytes, sampleRate) {
  const view = new DataView(bytes);
  const text = (offset) => String.fromCharCode(...new Uint8Array(bytes, offset, 4));
  if (bytes.byteLength < 12 || text(0) !== 'RIFF' || text(8) !== 'WAVE') return null;
  let format = null;
  for (let offset = 12; offset + 8 <= bytes.byteLength;) {
    const size = view.getUint32(offset + 4, true);
    const body = offset + 8;
    if (text(offset) === 'fmt ' && size >= 16 && body + 16 <= bytes.byteLength) {
      format = { code: view.getUint16(body, true), channels: view.getUint16(body + 2, true), rate: view.getUint32(body + 4, true), bits: view.getUint16(body + 14, true) };
    } else if (text(offset) === 'data') {
      if (!format || format.code !== 1 || format.bits !== 16 || format.rate !== sampleRate || format.channels < 1) return null;
      const count = Math.floor(Math.min(size, bytes.byteLength - body) / (2 * format.channels));
      return count ? Float32Array.from({ length: count }, (_, i) => view.getInt16(body + 2 * format.channels * i, true) / 32768) : null;
    }
    offset = body + size + (size % 2);
  }
  return null;
}
