// The decimal separator of the browser's language, for the estimate's message. A language that
// is no language tag ("C", which WebKitGTK reports under the C.UTF-8 locale) or none at all makes
// Intl throw; the estimate must still show, so such a browser gets the period, as in English.
mergeInto(LibraryManager.library, {
    velmuran_dom_decimal_separator__deps: ['$dom'],
    velmuran_dom_decimal_separator: function() {
        let separator = ".";
        try {
            const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
            const decimal = parts.find(function(part) { return part.type === "decimal"; });
            if (navigator.language && decimal) separator = decimal.value;
        } catch (error) {
            // An unusable language: the period.
        }
        dom.put(0, separator);
        return separator.length;
    },
});
