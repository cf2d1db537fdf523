// The page's bootstrap: loads the program (velmuran.js and velmuran.wasm) and starts it, and
// registers the service worker that keeps the site usable offline. Everything the page shows and
// does is the module's; nothing that is entered leaves the page or is kept.
import createVelmuran from './velmuran.js';

const program = await createVelmuran();
// The window the page was written with is taken over once it is all there.
if (document.readyState === 'loading') {
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
}
program._velmuran_start();

if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js');
}
