// The core in WebAssembly (web/app/module.cpp) behind plain JavaScript: texts go into the
// module's memory as UTF-16 code units, exactly as the desktop programs hand them to the core.
import createVelmuran from './velmuran.js';

// The module's text fields, in the numbering of velmuran_text().
const DrinkCount = 5;
const Field = { weight: 0, firstVolume: 1, ownStrength: 1 + DrinkCount, ownVolume: 2 + DrinkCount, decimalSeparator: 3 + DrinkCount };

// Loads the module; resolves to estimate(input, decimalSeparator), which returns the message
// the core gives for what a person entered:
//   input: { weight, female, checked: [5 booleans], volumes: [5 texts], ownStrength, ownVolume }
export async function loadCore() {
    const module = await createVelmuran();

    const setText = (field, text) => {
        const at = module._velmuran_text(field, text.length) >> 1;
        // Read after the call: memory may have grown, which replaces the view.
        const units = module.HEAPU16;
        for (let i = 0; i < text.length; ++i) units[at + i] = text.charCodeAt(i);
    };

    return (input, decimalSeparator) => {
        setText(Field.weight, input.weight);
        for (let i = 0; i < DrinkCount; ++i) {
            module._velmuran_check(i, input.checked[i] ? 1 : 0);
            setText(Field.firstVolume + i, input.volumes[i]);
        }
        setText(Field.ownStrength, input.ownStrength);
        setText(Field.ownVolume, input.ownVolume);
        setText(Field.decimalSeparator, decimalSeparator);
        module._velmuran_female(input.female ? 1 : 0);

        const length = module._velmuran_estimate();
        const at = module._velmuran_message() >> 1;
        return String.fromCharCode(...module.HEAPU16.subarray(at, at + length));
    };
}
