const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const Warning = 1; // Errors are 0; notes and hints are above.

function modelsBelow(folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap(entry => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? modelsBelow(file) : file.endsWith('.glb') ? [file] : [];
    });
}

async function main(folder) {
    const files = modelsBelow(folder);
    let faults = 0;
    for (const file of files) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
        for (const issue of report.issues.messages.filter(issue => issue.severity <= Warning)) {
            console.error(`${file}: ${issue.pointer}: ${issue.message}`);
            ++faults;
        }
    }
    console.log(`Validated ${files.length} models: ${faults} errors and warnings.`);
    process.exitCode = faults > 0 || files.length === 0 ? 1 : 0;
}

main(process.argv[2]);
