// The served page (not the single file) installs its service worker, which
// keeps the page for offline use. A page opened from disk has none.
if ('serviceWorker' in navigator && window.location.protocol.startsWith('http')) {
  navigator.serviceWorker.register('service-worker.js');
}
