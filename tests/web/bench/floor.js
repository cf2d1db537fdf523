// The floor the page's start-up is measured against: the same controls as plain HTML (written
// by ready.mjs from the page itself) and the estimate in a few lines of JavaScript, with no
// module to load. What the page takes beyond this is the price of the core in WebAssembly.
const separator =
    new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((part) => part.type === 'decimal')?.value ?? '.';
const strengths = [5, 12, 11, 25, 32];
const value = (id) => Number.parseFloat(document.getElementById(id).value) || 0;

function estimate() {
    const water = (document.getElementById('Option1(1)').checked ? 0.66 : 0.7) * value('Text1');
    let grams = (value('Text4') * value('Text3') * 0.8) / 100;
    strengths.forEach((strength, i) => {
        if (document.getElementById(`Check1(${i})`).checked) grams += (value(`Text2(${i})`) * strength * 0.8) / 100;
    });
    return `Ihr Blutalkoholgehalt beträgt ${(grams / water).toFixed(2).replace('.', separator)} Promille !`;
}

document.getElementById('mn_berechnen').addEventListener('click', () => {
    const box = document.createElement('dialog');
    box.className = 'window message';
    box.append(Object.assign(document.createElement('p'), { textContent: estimate() }));
    document.body.append(box);
    box.showModal();
});
document.getElementById('Option1(0)').focus();
