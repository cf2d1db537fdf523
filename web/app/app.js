// The page's bootstrap, put at the end of the loader (velmuran.js) when it is linked, so that the
// page loads one module script: starts the program (velmuran.wasm, which the page preloads and the
// loader compiles as it streams in) on the window the page was written with, and registers the
// service worker that keeps the site usable offline. Everything the page shows and does is the
// module's; nothing that is entered leaves the page or is kept.
const program = await createVelmuran();
// The window the page was written with is taken over once it is all there.
if (document.readyState === 'loading') {
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
}
program._velmuran_start();

if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js');
}
