// Starts compiling the program while the browser is still reading and drawing the page: this
// classic script runs as the page's head is read, long before a module script would. app.js
// instantiates what it compiled.
//
// Until the program runs, the window drawn into the page takes no key and no press: nothing may
// be entered that its rules have not seen. app.js lifts this once the program has started.
window.velmuranWaiting = new AbortController();
for (const type of ['keydown', 'beforeinput', 'mousedown', 'click']) {
    document.addEventListener(type, (event) => event.preventDefault(), { capture: true, signal: window.velmuranWaiting.signal });
}

window.velmuranCompiled = WebAssembly.compileStreaming(fetch('velmuran.wasm', { credentials: 'same-origin' }))
    // A server that does not send application/wasm: compiled from the bytes instead.
    .catch(() => fetch('velmuran.wasm', { credentials: 'same-origin' })
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.compile(bytes)));
