#!/usr/bin/env python3
"""Writes the window designs in ui/forms as Qt Designer writes them: one element per line,
indented by one blank per level, so that a diff shows what changed.
Usage: scripts/format-forms.py [files...] (default: every ui/forms/*.ui)."""
import glob
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr


def write(element, depth, out):
    pad = ' ' * depth
    attrs = ''.join(f' {name}={quoteattr(value)}' for name, value in element.attrib.items())
    children = list(element)
    text = element.text or ''
    if not children:
        if text:
            out.append(f'{pad}<{element.tag}{attrs}>{escape(text)}</{element.tag}>')
        else:
            out.append(f'{pad}<{element.tag}{attrs}/>')
        return
    if text.strip():
        raise ValueError(f'mixed content in <{element.tag}>')
    out.append(f'{pad}<{element.tag}{attrs}>')
    for child in children:
        if (child.tail or '').strip():
            raise ValueError(f'text after <{child.tag}>')
        write(child, depth + 1, out)
    out.append(f'{pad}</{element.tag}>')


def format_form(path):
    root = ET.parse(path).getroot()
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    write(root, 0, out)
    with open(path, 'w', encoding='utf-8') as file:
        file.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    for path in sys.argv[1:] or sorted(glob.glob('ui/forms/*.ui')):
        format_form(path)
