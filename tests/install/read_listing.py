"""Prints what a software centre lists of the one component of an AppStream catalog read
from stdin, one "field=value" line a field."""
import sys
import xml.etree.ElementTree as tree

component = tree.parse(sys.stdin).getroot().find("component")
if component is None:
    sys.exit("no component in the catalog")


def text(path):
    node = component.find(path)
    return "" if node is None or node.text is None else node.text.strip()


print("id=" + text("id"))
print("launchable=" + text("launchable"))
for lang in component.iter("lang"):
    print(f"lang={lang.text} {lang.get('percentage', 'none')}")
print("homepage=" + text("url[@type='homepage']"))
print("developer=" + text("developer_name"))
print("screenshot=" + text("screenshots/screenshot[@type='default']/image"))
print("caption=" + text("screenshots/screenshot[@type='default']/caption"))
print("icon=" + text("icon[@type='cached']"))
