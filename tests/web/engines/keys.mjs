// Puppeteer's key names (KeyboardEvent.key or .code) as W3C WebDriver key values: the cases
// name keys one way, whatever drives the browser.
const Special = {
    Backspace: '\uE003',
    Tab: '\uE004',
    Enter: '\uE007',
    Shift: '\uE008',
    Control: '\uE009',
    Alt: '\uE00A',
    Escape: '\uE00C',
    Space: ' ',
    End: '\uE010',
    Home: '\uE011',
    ArrowLeft: '\uE012',
    ArrowUp: '\uE013',
    ArrowRight: '\uE014',
    ArrowDown: '\uE015',
    Delete: '\uE017',
    F10: '\uE03A',
    Meta: '\uE03D',
};

export function webDriverKey(name) {
    if (name in Special) return Special[name];
    // KeyB and Digit5 are the keys that type "b" and "5".
    const code = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(name);
    if (code) return (code[1] ?? code[2]).toLowerCase();
    if ([...name].length === 1) return name;
    throw new Error(`no WebDriver value for the key ${name}`);
}
