// The page's bootstrap, put at the end of Emscripten's loader when it is linked, so that the page
// loads one module script: starts the program (the module the page preloads, which the loader
// compiles as it streams in) on the window the page was written with, and registers the service
// worker that keeps the site usable offline. Everything the page shows and does is the module's;
// nothing that is entered leaves the page or is kept.

// The page's Content-Security-Policy comes into force here, before the program is started: the page
// keeps it in a template so that the browser can fetch the page's files without waiting for it.
// A page without it throws here and never runs the program.
document.head.prepend(document.getElementById('policy').content.cloneNode(true));

// Whatever the module needs and the browser refuses (WebAssembly switched off, the module's file
// not loaded, a policy that forbids compiling it) ends here, and the user is told so with a way
// to try again, instead of a window that takes no input. This needs nothing of the module: the
// message is in the page (its template), written from the page's texts when the site is built.
function startupFailed(reason) {
    console.error('The program could not start:', reason);
    if (document.getElementById('startup-failure')) return;
    const message = document.getElementById('startup-failure-template').content.firstElementChild.cloneNode(true);
    const again = message.querySelector('button');
    again.addEventListener('click', () => location.reload());
    // The drawn window can never take input now: the message stands in its place.
    document.getElementById('app').replaceChildren(message);
    again.focus();
}

const documentReady =
    document.readyState === 'loading'
        ? new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }))
        : Promise.resolve();

// Work that should not hold up the started window: done once that window is on the screen.
const afterNextFrame = (work) => requestAnimationFrame(() => setTimeout(work));

try {
    // The loader throws at once without WebAssembly, and rejects when the module fails later.
    const program = await createVelmuran();
    // The window the page was written with is taken over once it is all there.
    await documentReady;
    program._velmuran_start();
    // The browser's number data, which the first estimate needs, loads in the time before the
    // user's first press.
    afterNextFrame(program.loadNumberData);
} catch (reason) {
    await documentReady;
    startupFailed(reason);
}

// Once the page has loaded and the started window is on the screen: storing the site for offline
// use fetches and checks every file, which should not compete with the first visit's start. A
// browser may refuse (private modes, a policy, no HTTPS): the page works on, only not offline.
if ('serviceWorker' in navigator) {
    const register = () =>
        navigator.serviceWorker
            .register('sw.js')
            .catch((reason) => console.warn('The page is not kept for offline use:', reason));
    if (document.readyState === 'complete') afterNextFrame(register);
    else window.addEventListener('load', () => afterNextFrame(register), { once: true });
}
