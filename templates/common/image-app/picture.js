// Pictures in the image apps: a chosen file read and loaded, and a picture's
// pixels for a detector.

export function readAsDataURL(file) {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

export function loadPicture(source) {
  return new Promise((resolve, reject) => {
    const picture = new Image();
    picture.onload = () => resolve(picture);
    picture.onerror = () => reject(new Error('the picture cannot be loaded'));
    picture.src = source;
  });
}

const startsWith = (bytes, signature) => signature.every((value, i) => bytes[i] === value);

function lastIndexOfPair(bytes, first, second) {
  for (let i = bytes.length - 2; i >= 0; i -= 1) {
    if (bytes[i] === first && bytes[i + 1] === second) return i;
  }
  return -1;
}

// What is wrong with the bytes of a picture file cut short, or null. A
// browser shows the top of a cut JPEG, PNG or GIF as if it were whole (the
// rest grey or missing), so the end of each format is checked here: a JPEG's
// last scan (marker FF DA, which the coded data never holds) is followed by
// the end marker FF D9, a PNG ends with its IEND chunk, a GIF with its
// trailer byte, and a WebP is as long as its RIFF header says. Other formats
// are left to the browser's decoder.
export function truncationProblem(bytes) {
  if (startsWith(bytes, [0xFF, 0xD8, 0xFF])) {
    return lastIndexOfPair(bytes, 0xFF, 0xD9) > lastIndexOfPair(bytes, 0xFF, 0xDA)
      ? null : 'the JPEG picture is cut short (it has no end marker)';
  }
  if (startsWith(bytes, [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A])) {
    const end = [0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82];
    const tail = bytes.subarray(Math.max(0, bytes.length - 64));
    const found = tail.some((_, i) => startsWith(tail.subarray(i), end));
    return found ? null : 'the PNG picture is cut short (it has no IEND chunk)';
  }
  if (startsWith(bytes, [0x47, 0x49, 0x46, 0x38])) {
    return bytes[bytes.length - 1] === 0x3B ? null : 'the GIF picture is cut short (it has no trailer)';
  }
  if (startsWith(bytes, [0x52, 0x49, 0x46, 0x46]) && startsWith(bytes.subarray(8), [0x57, 0x45, 0x42, 0x50])) {
    const size = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength).getUint32(4, true) + 8;
    return bytes.length >= size ? null : `the WebP picture is cut short (${bytes.length} of ${size} bytes)`;
  }
  return null;
}

// The chosen file as a picture that has loaded and decoded whole, with its
// data URL; a file that is cut short or is no picture the browser can decode
// is refused with the reason. The file is read once: it may be gone from the
// disk by the time the picture loads.
export async function readPicture(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const problem = truncationProblem(bytes);
  if (problem) throw new Error(problem);
  const source = await readAsDataURL(new Blob([bytes], { type: file.type }));
  let picture;
  try {
    picture = await loadPicture(source);
    await picture.decode();
  } catch {
    throw new Error('the file is no picture this browser can read');
  }
  if (!picture.naturalWidth || !picture.naturalHeight) throw new Error('the picture has no pixels');
  return { picture, source };
}

// Reads and loads the files chosen one after another into `image` and a
// picture; a file whose loading is overtaken by a later choice resolves to
// null, so that a slow earlier picture never replaces the one chosen after it.
// A file that cannot be read empties `image` (no broken-picture sign, no
// earlier picture left standing) and rejects with the reason.
export function latestPictureLoader(image) {
  let choice = 0;
  return async (file) => {
    choice += 1;
    const own = choice;
    image.removeAttribute('src');
    let read;
    try {
      read = await readPicture(file);
    } catch (error) {
      if (own !== choice) return null;
      throw error;
    }
    if (own !== choice) return null;
    image.src = read.source;
    return read.picture;
  };
}

export function pictureSize(picture) {
  return {
    width: picture.naturalWidth || picture.videoWidth || picture.width,
    height: picture.naturalHeight || picture.videoHeight || picture.height,
  };
}

// The pixels of the picture drawn at the top left of a width x height
// scratch canvas, by default at the picture's own size; they can be sent to a
// worker, which cannot read an image element.
export function picturePixels(picture, { width, height, canvasWidth, canvasHeight } = {}) {
  const size = pictureSize(picture);
  const drawWidth = width || size.width;
  const drawHeight = height || size.height;
  const scratch = document.createElement('canvas');
  scratch.width = canvasWidth || drawWidth;
  scratch.height = canvasHeight || drawHeight;
  const context = scratch.getContext('2d', { willReadFrequently: true });
  context.clearRect(0, 0, scratch.width, scratch.height);
  context.drawImage(picture, 0, 0, drawWidth, drawHeight);
  return context.getImageData(0, 0, Math.min(drawWidth, scratch.width), Math.min(drawHeight, scratch.height));
}
