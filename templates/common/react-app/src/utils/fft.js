// The power spectrum of frames of sound, for the audio apps' features: a
// radix-2 fast Fourier transform of a real frame whose length is a power of
// two, in double precision. Tables are made once per frame length.

export function powerSpectrum(size) {
  if (!(size >= 2) || (size & (size - 1)) !== 0) throw new Error(`${size}: the frame length must be a power of two`);
  const cosines = Float64Array.from({ length: size / 2 }, (_, k) => Math.cos((2 * Math.PI * k) / size));
  const sines = Float64Array.from({ length: size / 2 }, (_, k) => -Math.sin((2 * Math.PI * k) / size));
  const bits = Math.log2(size);
  const reversed = Uint32Array.from({ length: size }, (_, i) => {
    let r = 0;
    for (let bit = 0; bit < bits; bit += 1) r = (r << 1) | ((i >> bit) & 1);
    return r;
  });
  const real = new Float64Array(size);
  const imaginary = new Float64Array(size);
  // frame: `size` samples (already windowed); power: receives the squared
  // magnitudes of bins 0 .. size / 2.
  return (frame, power) => {
    for (let i = 0; i < size; i += 1) {
      real[reversed[i]] = frame[i];
      imaginary[reversed[i]] = 0;
    }
    for (let length = 2; length <= size; length <<= 1) {
      const half = length >> 1;
      const stride = size / length;
      for (let first = 0; first < size; first += length) {
        for (let k = 0; k < half; k += 1) {
          const c = cosines[k * stride];
          const s = sines[k * stride];
          const a = first + k;
          const b = a + half;
          const re = real[b] * c - imaginary[b] * s;
          const im = real[b] * s + imaginary[b] * c;
          real[b] = real[a] - re;
          imaginary[b] = imaginary[a] - im;
          real[a] += re;
          imaginary[a] += im;
        }
      }
    }
    for (let bin = 0; bin <= size / 2; bin += 1) power[bin] = real[bin] * real[bin] + imaginary[bin] * imaginary[bin];
    return power;
  };
}
