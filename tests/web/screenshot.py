#!/usr/bin/python3
"""A screenshot of the web page in headless Chromium, stopped on a given
frame of the first pass: the window area (517 x 398 at zoom 1), or, with
SCREEN (WIDTHxHEIGHT@RATIO, a "m" after it for a phone), the whole browser
window of that size in CSS pixels at that device pixel ratio, in device
pixels, at the zoom the page chooses there.

usage: screenshot.py PAGE_HTML OUT_PNG [FRAME] [QUERY] [SCREEN]
"""
import base64
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_page as t  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


def main():
    t.PAGE = os.path.abspath(sys.argv[1])
    frame = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    query = sys.argv[4] if len(sys.argv) > 4 else ""
    screen = re.fullmatch(r"(\d+)x(\d+)@([\d.]+)(m?)", sys.argv[5]) if len(sys.argv) > 5 else None
    if len(sys.argv) > 5 and not screen:
        sys.exit("screenshot.py: SCREEN is WIDTHxHEIGHT@RATIO, e.g. 1000x800@1.25 or 390x844@3m")
    if screen:
        t.emulate(int(screen[1]), int(screen[2]), float(screen[3]), screen[4] == "m")
        t.load("?" + query)
    else:
        t.load("?zoom=1" + ("&" + query if query else ""))
    t.advance(10 + 20 * (frame + 1))  # the first tick, then frames 0..frame
    t.click("StepButton")  # stop: the frame stays
    if screen:
        shot = t.driver().execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        with open(sys.argv[2], "wb") as f:
            f.write(base64.b64decode(shot["data"]))
    else:
        t.driver().find_element(By.ID, "Form1").screenshot(sys.argv[2])
    t.driver().quit()


if __name__ == "__main__":
    main()
