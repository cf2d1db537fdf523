// The page: loads the core, computes the worked example when asked, and registers the service
// worker that keeps the site usable offline. Nothing that is entered leaves the page or is kept.
import { loadCore } from './core.js';

// The decimal separator of the browser's language, as the desktop programs take theirs from
// the system's regional settings.
function decimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

// A man of 75 kg who drank half a litre of beer; everything else as a new window has it.
const WorkedExample = {
    weight: '75',
    female: false,
    checked: [true, false, false, false, false],
    volumes: ['500', '0', '0', '0', '0'],
    ownStrength: '0',
    ownVolume: '0',
};

const estimate = await loadCore();
const button = document.getElementById('example');
const result = document.getElementById('result');
button.addEventListener('click', () => {
    result.textContent = estimate(WorkedExample, decimalSeparator());
});
button.disabled = false;

if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js');
}
