// The decimal separator of the browser's language, for the estimate's message. A language that
// is no language tag ("C", which WebKitGTK reports under the C.UTF-8 locale) or none at all makes
// Intl throw; the estimate must still show, so such a browser gets the period, as in English.
mergeInto(LibraryManager.library, {
    $language: {
        decimalSeparator: function () {
            try {
                const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
                const decimal = parts.find(function (part) {
                    return part.type === 'decimal';
                });
                if (navigator.language && decimal) return decimal.value;
            } catch {
                // An unusable language: the period.
            }
            return '.';
        },
    },
    // A page's first number format loads the browser's locale data, some 50 ms in Chromium, all of
    // it on the main thread. The page's bootstrap asks for it once the started window is on the
    // screen: asked for earlier, it held up the module's compiling and the start by as much, and
    // asked for only by the first press of "Berechnen", it made that press slow.
    $language__postset: "Module['loadNumberData'] = language.decimalSeparator;",

    velmuran_dom_decimal_separator__deps: ['$dom', '$language'],
    velmuran_dom_decimal_separator: function () {
        const separator = language.decimalSeparator();
        dom.put(0, separator);
        return separator.length;
    },
});
