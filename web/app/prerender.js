// The prerenderer's one bridge function (prerender.cpp), linked with --js-library: hands the
// drawn window to web/tools/prerender.mjs, which set up prerendered() before it ran the program.
mergeInto(LibraryManager.library, {
    velmuran_prerendered: function (designedMinWidth, windowBorder, pageMargin) {
        prerendered({ DESIGNED_MIN_WIDTH: designedMinWidth, WINDOW_BORDER: windowBorder, PAGE_MARGIN: pageMargin });
    },
});
