#!/usr/bin/env python3
"""Builds the web page from web/ and the WebAssembly module.

Makes, in the output folder:
  record-calculator.html  one self-contained file: the style sheet and the
                          page's modules (joined by esbuild, the WebAssembly
                          inside) inlined; works when opened from disk.
  site/                   the same page for any static web server, with a
                          web app manifest, icons and a service worker that
                          keeps it for offline use.

Nothing is fetched: the page refers to no other file, the site's page only
to the files beside it.
"""

import argparse
import base64
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys

# The page's own files in web/ (CONTRACT.md names them).
STYLE_LINK = re.compile(r'<link\s+rel="stylesheet"\s+href="page\.css"\s*/?>')
ENTRY_SCRIPT = re.compile(r'<script\s+type="module"\s+src="page\.js"\s*>\s*</script>')
HEAD_END = re.compile(r'</head>', re.IGNORECASE)
ICON_SIZES = (192, 512)


def fail(message):
    print(f"build_page: {message}", file=sys.stderr)
    sys.exit(1)


def replace_once(pattern, text, replacement, what):
    found = pattern.findall(text)
    if len(found) != 1:
        fail(f"web/index.html must hold {what} once, found {len(found)}")
    # A function, so that backslashes in the replacement stay as they are.
    return pattern.sub(lambda _: replacement, text)


def inline_script(code):
    # "</script" inside the code would end the element early; "<\/" means
    # the same wherever it can stand in JavaScript (strings, regular
    # expressions, comments).
    return code.replace("</script", "<\\/script").replace("<!--", "<\\!--")


def bundle(esbuild, source, module, wasm, work):
    """Joins page.js, the modules it imports and the WebAssembly module."""
    staged = work / "modules"
    if staged.exists():
        shutil.rmtree(staged)
    staged.mkdir(parents=True)
    for path in source.glob("*.js"):
        shutil.copy(path, staged / path.name)
    shutil.copy(module, staged / "record-calculator-wasm.mjs")
    # The WebAssembly as a module of its own, its bytes in base64, which
    # calculator.js decodes and hands to the module.
    (staged / "record-calculator-wasm-binary.js").write_text(
        "export default '" + base64.b64encode(wasm.read_bytes()).decode("ascii") + "';\n",
        encoding="utf-8")
    out = work / "page.bundle.js"
    subprocess.run(
        [esbuild, str(staged / "page.js"), "--bundle", "--format=esm",
         "--target=es2022", "--minify", "--legal-comments=none",
         "--log-level=warning", f"--outfile={out}"],
        check=True)
    return out.read_text(encoding="utf-8")


def single_file(source, script):
    html = (source / "index.html").read_text(encoding="utf-8")
    css = (source / "page.css").read_text(encoding="utf-8")
    html = replace_once(STYLE_LINK, html, f"<style>\n{css}</style>",
                        '<link rel="stylesheet" href="page.css">')
    html = replace_once(ENTRY_SCRIPT, html,
                        f'<script type="module">{inline_script(script)}</script>',
                        '<script type="module" src="page.js"></script>')
    return html


def site(page, source, out, rsvg, icon):
    folder = out / "site"
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    shutil.copy(icon, folder / "icon.svg")
    for size in ICON_SIZES:
        subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o",
                        str(folder / f"icon-{size}.png"), str(icon)], check=True)
    shutil.copy(source / "manifest.webmanifest", folder / "manifest.webmanifest")
    head = ('<link rel="manifest" href="manifest.webmanifest">\n'
            '<link rel="icon" href="icon.svg" type="image/svg+xml">\n'
            '<link rel="apple-touch-icon" href="icon-192.png">\n'
            '<script type="module">'
            + inline_script((source / "install.js").read_text(encoding="utf-8"))
            + '</script>\n</head>')
    (folder / "index.html").write_text(
        replace_once(HEAD_END, page, head, "</head>"), encoding="utf-8")
    # The worker keeps every file of the folder; its cache is named after
    # their contents, so a new page replaces the old one's cache.
    files = sorted(p.name for p in folder.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (folder / name).read_bytes())
    worker = (source / "service-worker.js").read_text(encoding="utf-8")
    worker = worker.replace("@CACHE_NAME@", "record-calculator-" + digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (folder / "service-worker.js").write_text(worker, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path, help="web/")
    parser.add_argument("--module", required=True, type=pathlib.Path,
                        help="record-calculator-wasm.mjs")
    parser.add_argument("--wasm", required=True, type=pathlib.Path,
                        help="record-calculator-wasm.wasm, the module's WebAssembly")
    parser.add_argument("--icon", required=True, type=pathlib.Path, help="the program's SVG icon")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--esbuild", default="esbuild")
    parser.add_argument("--rsvg-convert", dest="rsvg", default="rsvg-convert")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    script = bundle(args.esbuild, args.source, args.module, args.wasm, args.out)
    page = single_file(args.source, script)
    (args.out / "record-calculator.html").write_text(page, encoding="utf-8")
    site(page, args.source, args.out, args.rsvg, args.icon)


if __name__ == "__main__":
    main()
