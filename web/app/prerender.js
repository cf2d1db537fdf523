// The prerenderer's one bridge function (prerender.cpp), linked with --js-library: hands the
// drawn window to web/tools/prerender.mjs, which set up prerendered() before it ran the program.
mergeInto(LibraryManager.library, {
    // Lengths in CSS px; CLIENT_WIDTH and TEXT_PIXELS bare numbers, for the designed window's
    // scale; the designed layout's narrowest width also in em, which follow the browser's
    // default font size (16 px unless the user sets another).
    velmuran_prerendered: function (designedMinWidth, windowBorder, pageMargin, clientWidth, textPixels) {
        prerendered({
            DESIGNED_MIN_WIDTH: `${designedMinWidth}px`,
            DESIGNED_MIN_WIDTH_EM: `${designedMinWidth / 16}em`,
            AROUND_CLIENT: `${designedMinWidth - clientWidth}px`,
            WINDOW_BORDER: `${windowBorder}px`,
            PAGE_MARGIN: `${pageMargin}px`,
            CLIENT_WIDTH: String(clientWidth),
            TEXT_PIXELS: String(textPixels),
        });
    },
});
