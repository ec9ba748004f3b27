// The smallest page over the contract: record time of the typed disk size.
import { calculate } from './calculator.js';

const byId = (id) => document.getElementById(id);

byId('AButton').addEventListener('click', () => {
  const response = calculate({ disk: byId('Edit_HDD').value });
  byId('ErrorBox').hidden = response.ok;
  if (!response.ok) {
    byId('ErrorText').textContent = response.error;
    return;
  }
  for (const [name, text] of Object.entries(response.fields)) byId(name).textContent = text;
});
