// Paints the remembered theme's background before the bundle loads, so the
// first frame is not the wrong colour. An external file because the page's
// policy refuses inline script.
(function () {
  var colours = {
    lorvane: "#121A25",
    parchment: "#f4ede0",
    paper: "#fcfbf7",
    onyx: "#1c1c1e",
    mocha: "#2f211a",
    leather: "#2f211a",
    sage: "#303932",
    forest: "#303932",
    nautical: "#1b303a",
  };
  var colour = "#121A25";
  try {
    var stored = window.localStorage.getItem("lorvane.theme");
    if (stored && Object.prototype.hasOwnProperty.call(colours, stored)) colour = colours[stored];
  } catch (e) {
    // Storage unavailable: keep the default paper.
  }
  document.documentElement.style.background = colour;
})();
