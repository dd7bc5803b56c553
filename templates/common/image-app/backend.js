// The fastest TensorFlow.js back end that this browser offers, in the page or
// in a worker (uses the global `tf`, and `tf.wasm` when the WebAssembly back
// end is loaded).

// A WebGL context drawn by the processor (SwiftShader, llvmpipe) is slower
// than WebAssembly with SIMD; only a graphics processor makes WebGL worth it.
function hardwareWebgl() {
  try {
    const canvas = typeof OffscreenCanvas !== 'undefined'
      ? new OffscreenCanvas(1, 1) : document.createElement('canvas');
    const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
    if (!gl) return false;
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const renderer = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    return !/swiftshader|llvmpipe|softpipe|software/i.test(renderer);
  } catch (error) {
    return false;
  }
}

async function trySetBackend(name) {
  try {
    return await tf.setBackend(name);
  } catch (error) {
    console.log(`TensorFlow.js back end ${name} is not available: ${error.message}`);
    return false;
  }
}

// wasmFolder: the address of the folder that holds the .wasm files, ending in
// "/". Returns the name of the back end in use.
export async function chooseBackend(wasmFolder) {
  if (tf.wasm) tf.wasm.setWasmPaths(wasmFolder);
  const order = hardwareWebgl() ? ['webgl', 'wasm', 'cpu'] : ['wasm', 'webgl', 'cpu'];
  for (const name of order) {
    if (name === 'wasm' && !tf.wasm) continue;
    if (await trySetBackend(name)) {
      await tf.ready();
      return name;
    }
  }
  throw new Error('TensorFlow.js has no back end that works in this browser');
}
