// The bridge's functions kept in a file of their own rather than as EM_JS in dom.cpp; linked with
// --js-library, they see the elements the bridge numbers (Module.n).
mergeInto(LibraryManager.library, {
    // The size in CSS pixels the element's text is drawn in. A text zoom or a minimum font size
    // makes it larger than the style sheet asks.
    velmuran_dom_font_pixels: function(node) {
        return parseFloat(getComputedStyle(Module.n[node]).fontSize);
    },
});
