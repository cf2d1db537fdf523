// Stylelint's standard rules over the page's style sheet (scripts/lint-scripts-and-styles.sh).
export default {
    extends: ['stylelint-config-standard'],
    rules: {
        // WebKit knows these two only with its prefix; the page sets both forms.
        'property-no-vendor-prefix': [true, { ignoreProperties: ['text-size-adjust', 'user-select'] }],
    },
};
